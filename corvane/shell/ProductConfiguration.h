#pragma once

#include <QString>

// The per-user application-data folder, or an empty text when the system names none.
// The log writer, the model-table download and the preference defaults build on it.
QString appDataPath();
