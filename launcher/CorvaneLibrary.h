#pragma once

#include <QString>

// The Corvane library, loaded at run time from the running program's folder.
class CorvaneLibrary
{
public:
    // The library's entry point: runs the whole application and returns its result.
    using MainEntry = int (*)(int argc, char** argv);

    // Loads the library (it stays loaded for the rest of the process) and finds its
    // entry point; null, with the reason in error, when either fails.
    static MainEntry load(QString* error);
};
