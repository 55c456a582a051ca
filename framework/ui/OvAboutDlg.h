#pragma once

#include "FrameworkGlobal.h"

#include <QColor>
#include <QDialog>

#include <memory>

namespace Ui {
class OvAboutDlg;
}

// The content of the about box: the product's about picture, name and version, links to
// the home page and the support page, and the copyright line, all from the product
// information. The skin chooses between name and version in one row or stacked, and
// may give the links a colour of their own.
class FRAMEWORK_EXPORT OvAboutDlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool horzProductVersion READ horzProductVersion WRITE setHorzProductVersion)
    Q_PROPERTY(QColor linkFontColor READ linkFontColor WRITE setLinkFontColor)

public:
    explicit OvAboutDlg(QWidget* parent = nullptr);
    ~OvAboutDlg() override;

    bool horzProductVersion() const { return m_horzProductVersion; }
    void setHorzProductVersion(bool horizontal);

    QColor linkFontColor() const { return m_linkFontColor; }
    void setLinkFontColor(const QColor& color);

    void updateAboutInfo();

protected:
    void changeEvent(QEvent* event) override;

private:
    QString link(const QString& address) const;

    std::unique_ptr<Ui::OvAboutDlg> m_ui;
    bool m_horzProductVersion = true;
    QColor m_linkFontColor;
};
