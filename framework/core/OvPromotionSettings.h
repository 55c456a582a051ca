#pragma once

// The promotion's address in the per-user settings store: written by the promotion
// download, read by the main window and its menu bar. The key is a stored file's name:
// never change it.

#include "OvProductInfo.h"
#include "OvSettings.h"

#include <QLatin1String>
#include <QString>

namespace OvPromotionSettings {

constexpr char addressKey[] = "url_1";

// The address the promotion download stored last; the product's home page before it
// stored one.
inline QString address()
{
    const QString fallback = OvProductInfo::instance()->extendParam(QStringLiteral("homePageUrl"));
    return OvSettings::instance()->applicationParam(QLatin1String(addressKey), fallback).toString();
}

inline void storeAddress(const QString& address)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(addressKey), address);
}

} // namespace OvPromotionSettings
