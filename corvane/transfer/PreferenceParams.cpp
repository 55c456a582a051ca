#include "PreferenceParams.h"

PreferenceParams defaultPreferences;
PreferenceParams currentPreferences;
