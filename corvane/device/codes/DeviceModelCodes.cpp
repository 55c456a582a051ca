#include "device/codes/DeviceModelCodes.h"

#include <algorithm>

const QList<DeviceModelCodes::Row>& DeviceModelCodes::rows()
{
    // code, family, first profile, import kind, refuses books, scan drops books,
    // pictures by colour. Code 0 (no model known yet) names no picture for colour 0.
    static const QList<Row> table = {
            {0, Family::IPod, 0, 2, false, false, {{0, QString()}}},
            {1, Family::IPod, 0, 2, false, false, {{4, QStringLiteral("undevice.png")}}},
            {2, Family::IPod, 0, 2, false, false, {{4, QStringLiteral("undevice.png")}}},
            {3, Family::IPod, 0, 2, false, false, {{4, QStringLiteral("undevice.png")}}},
            {4,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{4, QStringLiteral("undevice.png")}, {5, QStringLiteral("undevice.png")}}},
            {5,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{2, QStringLiteral("color.png")}, {3, QStringLiteral("color u2.png")}}},
            {7,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{6, QStringLiteral("mini silver.png")},
              {7, QStringLiteral("mini blue.png")},
              {8, QStringLiteral("mini pink.png")},
              {9, QStringLiteral("mini green.png")},
              {10, QStringLiteral("mini gold.png")}}},
            {8,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{6, QStringLiteral("mini silver.png")},
              {7, QStringLiteral("mini blue.png")},
              {8, QStringLiteral("mini pink.png")},
              {9, QStringLiteral("mini green.png")}}},
            {9, Family::IPod, 0, 0, false, false, {{11, QStringLiteral("shuffle white 1.png")}}},
            {10,
             Family::IPod,
             0,
             0,
             false,
             false,
             {{27, QStringLiteral("shuffle silver 2.png")},
              {28, QStringLiteral("shuffle pink 2.png")},
              {29, QStringLiteral("shuffle lighte blue_1 2.png")},
              {30, QStringLiteral("shuffle green 2.png")},
              {31, QStringLiteral("shuffle orange 2.png")},
              {41, QStringLiteral("shuffle gold_1.png")}}},
            {11,
             Family::IPod,
             0,
             0,
             false,
             true,
             {{27, QStringLiteral("shuffle silver 3.png")},
              {30, QStringLiteral("shuffle silver 3.png")},
              {32, QStringLiteral("shuffle silver 3.png")},
              {33, QStringLiteral("shuffle silver 3.png")},
              {29, QStringLiteral("shuffle blue 3.png")}}},
            {12,
             Family::IPod,
             0,
             1,
             false,
             false,
             {{12, QStringLiteral("nano white 1.png")}, {13, QStringLiteral("nano black 1.png")}}},
            {13,
             Family::IPod,
             0,
             1,
             false,
             false,
             {{18, QStringLiteral("nano silver 4.png")},
              {19, QStringLiteral("nano blue 2.png")},
              {20, QStringLiteral("nano green 2.png")},
              {21, QStringLiteral("nano pink 2.png")},
              {22, QStringLiteral("nano red 2.png")},
              {13, QStringLiteral("nano black 2.png")}}},
            {14,
             Family::IPod,
             0,
             2,
             true,
             false,
             {{18, QStringLiteral("nano white 3.png")},
              {13, QStringLiteral("nano black 3.png")},
              {19, QStringLiteral("nano blue 3.png")},
              {20, QStringLiteral("nano green 3.png")},
              {22, QStringLiteral("nano red 2.png")}}},
            {15,
             Family::IPod,
             0,
             2,
             true,
             false,
             {{18, QStringLiteral("nano silver 4.png")},
              {19, QStringLiteral("nano blue 4.png")},
              {21, QStringLiteral("nano pink 4.png")},
              {24, QStringLiteral("nano purple 4.png")},
              {25, QStringLiteral("nano orange 4.png")},
              {20, QStringLiteral("nano green 4.png")},
              {23, QStringLiteral("nano yellow 4.png")},
              {22, QStringLiteral("nano red 4.png")},
              {13, QStringLiteral("nano black 4.png")}}},
            {16,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{14, QStringLiteral("video white.png")},
              {15, QStringLiteral("video black.png")},
              {17, QStringLiteral("video u2.png")}}},
            {17,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{14, QStringLiteral("video white.png")},
              {15, QStringLiteral("video black.png")},
              {17, QStringLiteral("video u2.png")}}},
            {18,
             Family::IPod,
             0,
             2,
             false,
             false,
             {{34, QStringLiteral("classic.png")}, {35, QStringLiteral("classic black 1.png")}}},
            {20, Family::Touch, 0, 3, false, false, {{36, QStringLiteral("iTouch 1.png")}}},
            {21, Family::IPhone, 0, 4, false, false, {{26, QStringLiteral("iphone 1.png")}}},
            {22,
             Family::IPod,
             0,
             0,
             true,
             true,
             {{27, QStringLiteral("shuffle silver 4.png")},
              {37, QStringLiteral("shuffle black 1.png")},
              {30, QStringLiteral("shuffle green 4.png")},
              {29, QStringLiteral("shuffle blue 4.png")},
              {28, QStringLiteral("shuffle pink 4.png")},
              {42, QStringLiteral("shuffle stainless 3.png")}}},
            {23, Family::Touch, 0, 3, false, false, {{36, QStringLiteral("itouch 2.png")}}},
            {24,
             Family::IPhone,
             0,
             5,
             false,
             false,
             {{39, QStringLiteral("iphone 3g.png")}, {38, QStringLiteral("iphone 3g white.png")}}},
            {25,
             Family::IPhone,
             0,
             5,
             false,
             false,
             {{39, QStringLiteral("iphone 3gs.png")}, {38, QStringLiteral("iphone 3gs white.png")}}},
            {26, Family::IPhone, 14, 5, false, false, {{39, QStringLiteral("iphone 4.png")}}},
            {27, Family::IPhone, 36, 5, false, false, {{39, QStringLiteral("iphone 4s black.png")}}},
            {28, Family::IPod, 0, 2, false, false, {{35, QStringLiteral("classic black 3.png")}}},
            {29,
             Family::IPod,
             0,
             2,
             true,
             false,
             {{18, QStringLiteral("nano silver 5.png")},
              {13, QStringLiteral("nano black 5.png")},
              {24, QStringLiteral("nano purple 5.png")},
              {19, QStringLiteral("nano blue 5.png")},
              {20, QStringLiteral("nano green 5.png")},
              {23, QStringLiteral("nano yellow 5.png")},
              {25, QStringLiteral("nano orange 5.png")},
              {22, QStringLiteral("nano red 5.png")},
              {21, QStringLiteral("nano pink 5.png")}}},
            {30, Family::Touch, 0, 3, false, false, {{36, QStringLiteral("itouch 3.png")}}},
            {31, Family::IPad, 0, 3, false, false, {{40, QStringLiteral("ipad.png")}}},
            {32, Family::Touch, 1, 5, false, false, {{36, QStringLiteral("itouch 4.png")}}},
            {33,
             Family::IPod,
             0,
             1,
             true,
             false,
             {{18, QStringLiteral("nano silver 6.png")},
              {13, QStringLiteral("nano black 6.png")},
              {19, QStringLiteral("nano blue 6.png")},
              {20, QStringLiteral("nano green 6.png")},
              {25, QStringLiteral("nano orange 6.png")},
              {21, QStringLiteral("nano pink 6.png")},
              {22, QStringLiteral("nano red 6.png")}}},
            {34,
             Family::IPad,
             25,
             5,
             false,
             false,
             {{43, QStringLiteral("ipad 2 black.png")}, {44, QStringLiteral("ipad 2 white.png")}}},
            {35, Family::IPhone, 0, 2, false, false, {{39, QStringLiteral("iphone 4.png")}}},
            {36, Family::Touch, 0, 2, false, false, {{46, QStringLiteral("itouch 4.png")}}},
            {37, Family::IPad, 39, 5, false, false, {{47, QStringLiteral("ipad 3 white.png")}}},
            {38, Family::IPad, 46, 5, false, false, {{48, QStringLiteral("iPad mini.png")}}},
            {39, Family::IPad, 49, 5, false, false, {{49, QStringLiteral("ipad 4.png")}}},
            {40, Family::IPhone, 40, 5, false, false, {{39, QStringLiteral("iPhone 5.png")}}},
            {41, Family::Touch, 1, 5, false, false, {{36, QStringLiteral("itouch 5.png")}}},
            {42,
             Family::IPod,
             45,
             2,
             false,
             false,
             {{13, QStringLiteral("iPod nano 7.png")},
              {18, QStringLiteral("iPod nano 7.png")},
              {19, QStringLiteral("iPod nano 7.png")},
              {20, QStringLiteral("iPod nano 7.png")},
              {21, QStringLiteral("iPod nano 7.png")},
              {22, QStringLiteral("iPod nano 7.png")},
              {23, QStringLiteral("iPod nano 7.png")},
              {24, QStringLiteral("iPod nano 7.png")}}},
            {43, Family::IPhone, 0, 5, false, false, {{39, QStringLiteral("iPhone 5s.png")}}},
            {44, Family::IPhone, 0, 5, false, false, {{39, QStringLiteral("iPhone 5c.png")}}},
            {45, Family::IPad, 0, 5, false, false, {{48, QStringLiteral("iPad mini 2.png")}}},
            {46, Family::IPad, 49, 5, false, false, {{50, QStringLiteral("ipad 5.png")}}},
    };
    return table;
}

const DeviceModelCodes::Row* DeviceModelCodes::find(int code)
{
    const QList<Row>& table = rows();
    const auto at = std::lower_bound(table.cbegin(), table.cend(), code,
                                     [](const Row& row, int wanted) { return row.code < wanted; });
    return at != table.cend() && at->code == code ? &*at : nullptr;
}

DeviceModelCodes::Family DeviceModelCodes::familyOf(int code)
{
    const Row* row = find(code);
    return row ? row->family : Family::IPod;
}

QString DeviceModelCodes::iconOf(Family family)
{
    switch (family) {
    case Family::Touch: return QStringLiteral("/itouch_ico.png");
    case Family::IPhone: return QStringLiteral("/iphone_ico.png");
    case Family::IPad: return QStringLiteral("/ipad_ico.png");
    case Family::IPod: break;
    }
    return QStringLiteral("/ipod_ico.png");
}

QString DeviceModelCodes::iconFor(int code) { return iconOf(familyOf(code)); }

QString DeviceModelCodes::pictureFor(int code, int colorCode)
{
    if (const Row* row = find(code)) {
        for (const Picture& picture : row->pictures) {
            if (picture.colorCode == colorCode)
                return picture.file;
        }
    }
    return QStringLiteral("undevice.png");
}

int DeviceModelCodes::profileFor(int code)
{
    const Row* row = find(code);
    return row ? row->profileId : 0;
}

int DeviceModelCodes::importKindFor(int code)
{
    const Row* row = find(code);
    return row ? row->importKind : 2;
}

bool DeviceModelCodes::refusesBooks(int code)
{
    const Row* row = find(code);
    return row && row->refusesBooks;
}

bool DeviceModelCodes::scanDropsBooks(int code)
{
    const Row* row = find(code);
    return row && row->scanDropsBooks;
}
