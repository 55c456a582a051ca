#pragma once

#include <QList>
#include <QString>

// What a device's model code (IIPod::modelCode) tells the program, kept in one table
// with one row per code: the family (and with it the tree icon), the overview picture
// of each colour, the conversion profile offered first, the import filter and the
// book limits. A code without a row is an iPod of no known kind.
class DeviceModelCodes
{
public:
    enum class Family {
        IPod,
        Touch,
        IPhone,
        IPad
    };

    struct Picture
    {
        int colorCode;
        QString file; // in the skin's device picture folder
    };

    struct Row
    {
        int code;
        Family family;
        // The conversion profile of the product's device group offered first; 0 none.
        int profileId;
        // The import kind (IMFileInputFilter) before the product's own adjustment.
        int importKind;
        // Takes no books whatever the device reports.
        bool refusesBooks;
        // The import scan sorts book files out as not supported.
        bool scanDropsBooks;
        QList<Picture> pictures;
    };

    // Every row, in the order of the codes.
    static const QList<Row>& rows();
    // The row of a code; null for a code without one.
    static const Row* find(int code);

    static Family familyOf(int code);
    // The tree icon of a family, relative to the device icon folder ("/ipod_ico.png").
    static QString iconOf(Family family);
    static QString iconFor(int code);
    // The overview picture of a colour of the model; "undevice.png" when none is listed.
    static QString pictureFor(int code, int colorCode);
    static int profileFor(int code);
    static int importKindFor(int code);
    static bool refusesBooks(int code);
    static bool scanDropsBooks(int code);
};
