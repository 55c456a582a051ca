#pragma once

#include <QModelIndexList>
#include <QString>
#include <QStringList>

class FfVideoModel;

// One import, made on the caller's stack: either computer files (mode 1), some to be
// converted first, or the items of a conversion page (mode 2), which are converted into
// an output folder before they go on.
struct ImportRequest
{
    enum Mode {
        ComputerFiles = 1,
        ConversionItems = 2
    };

    FfVideoModel* model = nullptr;
    QModelIndexList items;
    QString outputFolder;
    // Total play length of the items, for the progress display.
    double totalLength = 0.0;
    QStringList convertFiles;
    QStringList justTransferFiles;
    // Files given that are not imported, one line each with its reason: counted among the
    // failed ones in the result window.
    QStringList leftOut;
    int mode = ComputerFiles;
};
