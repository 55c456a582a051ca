/*
 * Shows an animation across a frameless dialog and makes closing depend on one flag. closeDialog()
 * sets the flag, and done(), accept() and reject() reach QDialog only once it is set. The movie is
 * owned here through a plain pointer, so it is detached from the label before it is deleted.
 */
#include "OvWaitingWidget.h"

#include "ui_OvWaitingWidget.h"

#include <QEvent>
#include <QMovie>

OvWaitingWidget::OvWaitingWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::OvWaitingWidget>())
{
    m_ui->setupUi(this);
    // The movie covers the whole box, under anything a skin may add.
    m_ui->labelMovie->lower();
    m_ui->labelMovie->setGeometry(rect());
}

OvWaitingWidget::~OvWaitingWidget()
{
    if (m_movie) {
        m_movie->stop();
        m_ui->labelMovie->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
}

QString OvWaitingWidget::waitingImage() const { return m_waitingImage; }

void OvWaitingWidget::setWaitingImage(const QString& path)
{
    m_waitingImage = path;
    if (m_movie) {
        m_movie->stop();
        m_ui->labelMovie->setMovie(nullptr);
        delete m_movie;
    }
    m_movie = new QMovie(path);
    m_movie->setScaledSize(size());
    m_ui->labelMovie->setMovie(m_movie);
    m_movie->start();
}

void OvWaitingWidget::closeDialog()
{
    // Must come before accept(), which tests it; QDialog::accept() in turn calls the overridden
    // done(), which tests it again.
    m_canClose = true;
    accept();
}

void OvWaitingWidget::done(int r)
{
    if (m_canClose)
        QDialog::done(r);
}

void OvWaitingWidget::accept()
{
    if (m_canClose)
        QDialog::accept();
}

void OvWaitingWidget::reject()
{
    if (m_canClose)
        QDialog::reject();
}

void OvWaitingWidget::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    if (!m_movie)
        return;
    m_movie->stop();
    m_ui->labelMovie->setMovie(nullptr);
    // The label follows the dialog's size by hand, and the movie is then scaled to the same size.
    m_ui->labelMovie->setGeometry(rect());
    m_movie->setScaledSize(size());
    m_ui->labelMovie->setMovie(m_movie);
    m_movie->start();
}

void OvWaitingWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
