/*
 * Defines the two shared preference records, which start with their member defaults.
 */
#include "transfer/PreferenceParams.h"

PreferenceParams defaultPreferences;
PreferenceParams currentPreferences;
