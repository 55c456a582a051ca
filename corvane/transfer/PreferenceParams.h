#pragma once

#include <QModelIndex>
#include <QString>

class PrandelModel;

// The process-wide preference values: filled at start from the settings store and
// again after the preference dialog. Read from any thread; written on the GUI thread.
struct PreferenceParams
{
    unsigned char inputContent[22] = {};
    unsigned char promptInfo[2] = {};
    QString backupDirectory;
    QString destinationDirectory;
    QString cacheDirectory;
    QString logDirectory;
    QString iTunesDirectory;
    QModelIndex audioProfileIndex;
    PrandelModel* profileModel = nullptr;
    int outputRule = 0;
    unsigned char subFolderRule[3] = {};
    int copyRule = 0;
    int covertReplaceRule = 0;
};

extern PreferenceParams defaultPreferences;
extern PreferenceParams currentPreferences;
