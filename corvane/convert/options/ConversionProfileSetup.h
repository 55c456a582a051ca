#pragma once

class PrandelModel;
class QObject;

// The product's conversion profiles for the conversions that precede a transfer, loaded
// once at start-up: the profile model with the product's default, video and sound
// profiles, handed to defaultPreferences (profileModel, and audioProfileIndex, the
// product's sound group's profile 26). The converter's log goes to the product's
// conversion log. The converter page, when it is bound to its list, sets the same
// preference values from its own model.
class ConversionProfileSetup
{
public:
    // The model lives as a child of owner; defaultPreferences lets go of it when it goes.
    // A database that cannot be read leaves the model empty: conversions then name that
    // as the reason their files are not converted.
    static PrandelModel* setUp(QObject* owner);
};
