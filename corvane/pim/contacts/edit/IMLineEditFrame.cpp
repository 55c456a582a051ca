#include "pim/contacts/edit/IMLineEditFrame.h"

#include "pim/contacts/edit/IMLineEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

IMLineEditFrame::IMLineEditFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("IMLineEditFrame"));
    resize(158, 20);
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new IMLineEdit(this);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("btnDelText"));
    m_clear->setText(QStringLiteral("X"));
    layout->addWidget(m_edit);
    layout->addWidget(m_clear);
    setWindowTitle(tr("Frame"));
    m_clear->hide();
    connect(m_edit, &QLineEdit::textChanged, this, &IMLineEditFrame::onTextChange);
    connect(m_edit, &QLineEdit::textEdited, this, &IMLineEditFrame::onTextEdited);
    connect(m_edit, &IMLineEdit::outfocus, this, &IMLineEditFrame::onEditOutFocus);
    connect(m_edit, &IMLineEdit::infocus, this, &IMLineEditFrame::onEditInFocus);
    connect(m_clear, &QToolButton::clicked, this, &IMLineEditFrame::onbtnDelTextClicked);
}

IMLineEditFrame::~IMLineEditFrame()
{
    // The line edit loses its focus while the frame's widgets go, after this frame is no
    // longer an IMLineEditFrame: it must not reach the frame's slots then.
    if (m_edit)
        m_edit->disconnect(this);
}

QString IMLineEditFrame::text() const { return m_edit->text(); }

void IMLineEditFrame::setText(const QString& text) { m_edit->setText(text); }

void IMLineEditFrame::setClearButtonVisible(bool visible) { m_clear->setVisible(visible); }

bool IMLineEditFrame::isClearButtonShown() const { return !m_clear->isHidden(); }

void IMLineEditFrame::onTextChange(const QString& text)
{
    if (text.isEmpty())
        m_clear->hide();
    else if (m_edit->hasFocus())
        m_clear->show();
    emit textChanged(text);
}

void IMLineEditFrame::onTextEdited(const QString& text) { emit textEdited(text); }

void IMLineEditFrame::onbtnDelTextClicked()
{
    m_edit->setText(QString());
    update();
}

void IMLineEditFrame::onEditInFocus()
{
    if (!m_edit->text().isEmpty())
        m_clear->show();
    emit infocus();
}

void IMLineEditFrame::onEditOutFocus()
{
    QTimer::singleShot(300, this, &IMLineEditFrame::onDelayedEditOutFocus);
    emit outfocus();
}

void IMLineEditFrame::onDelayedEditOutFocus() { m_clear->hide(); }

void IMLineEditFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Frame"));
}
