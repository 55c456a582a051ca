#include "OvWaitingWidget.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

OvWaitingWidget::OvWaitingWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    m_form = new Form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvWaitingWidget"));
    resize(100, 100);
    m_form->labelMovie = new QLabel(this);
    m_form->labelMovie->setObjectName(QStringLiteral("labelMovie"));
    m_form->labelMovie->setText(QString());
    m_form->labelMovie->lower();
    m_form->labelMovie->setGeometry(rect());
}

OvWaitingWidget::~OvWaitingWidget()
{
    if (m_movie) {
        m_movie->stop();
        m_form->labelMovie->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    delete m_form;
}

QString OvWaitingWidget::waitingImage() const { return m_waitingImage; }

void OvWaitingWidget::setWaitingImage(const QString& path)
{
    m_waitingImage = path;
    if (m_movie) {
        m_movie->stop();
        m_form->labelMovie->setMovie(nullptr);
        delete m_movie;
    }
    m_movie = new QMovie(path);
    m_movie->setScaledSize(size());
    m_form->labelMovie->setMovie(m_movie);
    m_movie->start();
}

void OvWaitingWidget::closeDialog()
{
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
    m_form->labelMovie->setMovie(nullptr);
    m_form->labelMovie->setGeometry(rect());
    m_movie->setScaledSize(size());
    m_form->labelMovie->setMovie(m_movie);
    m_movie->start();
}

void OvWaitingWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->labelMovie->setText(QString());
}
