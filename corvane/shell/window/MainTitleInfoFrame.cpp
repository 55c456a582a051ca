/*
 * Shows an icon and a title text in two labels of the form. The path is kept so that the icon can
 * be drawn anew when its label changes size.
 */
#include "shell/window/MainTitleInfoFrame.h"
#include "ui_MainTitleInfoFrame.h"

#include <QEvent>
#include <QPixmap>

MainTitleInfoFrame::MainTitleInfoFrame(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::MainTitleInfoFrame>())
{
    m_ui->setupUi(this);
    // The label may get its final size after the path is set, so its resize events are watched.
    m_ui->lblBrandIco->installEventFilter(this);
}

MainTitleInfoFrame::~MainTitleInfoFrame() = default;

void MainTitleInfoFrame::setIconPath(const QString& path)
{
    m_iconPath = path;
    showIcon();
}

void MainTitleInfoFrame::showIcon()
{
    // Loaded from the path each time, so that repeated resizing scales the original picture and
    // not an already scaled one. A path that gives no picture clears the label.
    const QPixmap icon(m_iconPath);
    m_ui->lblBrandIco->setPixmap(
            icon.isNull() ? QPixmap()
                          : icon.scaled(m_ui->lblBrandIco->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void MainTitleInfoFrame::setTitle(const QString& title) { m_ui->lblProductName->setText(title); }

QString MainTitleInfoFrame::title() const { return m_ui->lblProductName->text(); }

bool MainTitleInfoFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->lblBrandIco && event->type() == QEvent::Resize)
        showIcon();
    return QFrame::eventFilter(watched, event);
}

void MainTitleInfoFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Frame"));
}
