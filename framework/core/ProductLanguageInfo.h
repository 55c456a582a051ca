#pragma once

#include <QString>

// What the product document says for one language ("Product/Language" element).
struct ProductLanguageInfo
{
    QString name;
    QString description;
    QString homePage;
    QString productUrl;
    QString salesEMail;
    QString supportUrl;
    QString supportEMail;
    QString onlineManual;
    QString localeManual;
    bool onlineManualEnabled = false;
    bool localeManualEnabled = false;
};
