#include "convert/pages/GettingStartedFrm.h"

#include "device/settings/ProductConfiguration.h"

#include <OvProductInfo.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QSpacerItem>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

GettingStartedFrm::GettingStartedFrm(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GettingStartedFrm"));
    resize(728, 551);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);

    auto* information = new QFrame(this);
    information->setObjectName(QStringLiteral("frmInfomation"));
    grid->addWidget(information, 1, 1);
    auto* column = new QVBoxLayout(information);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);

    auto* title = new QFrame(information);
    title->setObjectName(QStringLiteral("frmGettingStartedTitle"));
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("lblGettingStarted"));
    m_texts.append({heading, QT_TR_NOOP("Getting Started")});
    titleRow->addWidget(heading);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    column->addWidget(title);

    auto* line = new QFrame(information);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    auto* tips = new QFrame(information);
    tips->setObjectName(QStringLiteral("frmOperateTips"));
    auto* rows = new QVBoxLayout(tips);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(10);
    column->addWidget(tips);

    addRow(tips, "frmBDNote1", "lblico_2",
           {{"label_23", false, QT_TR_NOOP("Click ")},
            {"lblBtnLoadBD", true, QT_TR_NOOP("Load Blu-ray")},
            {"label_24", false, QT_TR_NOOP(" to load Blu-ray.")}});
    addRow(tips, "frmDVDNote1", "lblico_3",
           {{"label_5", false, QT_TR_NOOP("Click ")},
            {"toolButton", true, QT_TR_NOOP("Add File")},
            {"label_7", false, QT_TR_NOOP(" to import files.")}});
    addRow(tips, "frmDVDNote1_2", "lblico_16",
           {{"label_30", false, QT_TR_NOOP("Click ")},
            {"lblBtnLoadDVDRom", true, QT_TR_NOOP("Load DVD ")},
            {"label_33", false, QT_TR_NOOP(" , ")},
            {"lblBtnLoadDVDfolder", true, QT_TR_NOOP("Load DVD")},
            {"label_34", false, QT_TR_NOOP(" , ")},
            {"lblBtnLoadDVDIfos", true, QT_TR_NOOP("Load DVD")},
            {"label_32", false, QT_TR_NOOP(" to load DVD.")}});
    QFrame* edit = addRow(tips, "frmEditNote2", "lblico_5",
                          {{"label_26", false, QT_TR_NOOP("Click ")},
                           {"lblBtnEdit", true, QT_TR_NOOP("Edit")},
                           {"label_22", false, QT_TR_NOOP(" to edit video file.")}});
    edit->layout()->setContentsMargins(1, 1, 1, 1);
    addRow(tips, "frmDevice", "lblico_6",
           {{"lblDevNumber", false, QT_TR_NOOP("Click ")},
            {"lblBtnToDev", true, QT_TR_NOOP("to Device")},
            {"label_31", false, QT_TR_NOOP(" to convert file(s) to iPod,iPhone or iPad.")}});
    addRow(tips, "frmCache", "lblico_7",
           {{"lblCacheNumber", false, QT_TR_NOOP("Click ")},
            {"lblBtnToMyCache", true, QT_TR_NOOP("to My Cache")},
            {"label_29", false, QT_TR_NOOP(" to convert file(s) to My Cache.")}});
    addRow(tips, "frmiTunes", "lblico_8",
           {{"lbliTunesNumber", false, QT_TR_NOOP("Click ")},
            {"lblBtnToiTunes", true, QT_TR_NOOP("to iTunes")},
            {"label_27", false, QT_TR_NOOP(" to convert file(s) to iTunes library.")}});
    addRow(tips, "frmRingtoneNote1", "lblico_19",
           {{"label_42", false, QT_TR_NOOP("1. Click ")},
            {"lblBtnRingtoneLoadDVD", true, QT_TR_NOOP("Add File/Disc")},
            {"label_44", false, QT_TR_NOOP(" to add files.")}});
    addRow(tips, "frmRingtoneNote2", "lblico_21",
           {{"label_50", false, QT_TR_NOOP("2. Select file(s) to play or set the output settings.")}});
    addRow(tips, "frmRingtoneNote3", "lblico_17",
           {{"label_38", false, QT_TR_NOOP("3. Choose target device from \"Add to iPhone\" drop-down list.")}});
    addRow(tips, "frmRingtoneNote4", "lblico_20",
           {{"label_45", false, QT_TR_NOOP("4. Click ")},
            {"lblBtnGenerate", true, QT_TR_NOOP("Generate")},
            {"label_47", false, QT_TR_NOOP(" to make ringtone.")}});
    addRow(tips, "frmRingtoneNote5", "lblico_18",
           {{"label_39", false, QT_TR_NOOP("5. Click ")},
            {"lblBtnRingtoneManage", true, QT_TR_NOOP("Ringtone Manage")},
            {"label_41", false, QT_TR_NOOP(" to manage ringtone(s).")}});

    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    retranslate();
}

QFrame* GettingStartedFrm::addRow(QWidget* parent, const char* rowName, const char* iconName,
                                  std::initializer_list<Piece> pieces)
{
    auto* row = new QFrame(parent);
    row->setObjectName(QLatin1String(rowName));
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(row);
    icon->setObjectName(QLatin1String(iconName));
    layout->addWidget(icon);
    for (const Piece& piece : pieces) {
        QWidget* widget = nullptr;
        if (piece.button) {
            auto* button = new QToolButton(row);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            // Pictures of the page's real buttons: they take no focus and do nothing.
            if (qstrcmp(piece.objectName, "toolButton") != 0)
                button->setFocusPolicy(Qt::NoFocus);
            widget = button;
        } else {
            widget = new QLabel(row);
        }
        widget->setObjectName(QLatin1String(piece.objectName));
        m_texts.append({widget, piece.text});
        layout->addWidget(widget);
    }
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    parent->layout()->addWidget(row);
    return row;
}

void GettingStartedFrm::retranslate()
{
    for (const auto& [widget, text] : qAsConst(m_texts)) {
        const QString translated = tr(text);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(translated);
        else if (auto* button = qobject_cast<QToolButton*>(widget))
            button->setText(translated);
    }
}

void GettingStartedFrm::setConverterMode()
{
    const bool expand = ProductFeatures.ExpandInputBtn != 0;
    const bool edit = ProductFeatures.enableEditVideo != 0;
    bool ok = false;
    const bool bluRay =
            OvProductInfo::instance()->extendParam(QStringLiteral("enableBDInput")).toInt(&ok, 10) == 1 && ok;
    const auto show = [this](const char* name, bool visible) {
        if (QWidget* row = findChild<QWidget*>(QLatin1String(name)))
            row->setVisible(visible);
    };
    show("frmDVDNote1", !expand);
    show("frmDVDNote1_2", expand);
    show("frmBDNote1", !expand && bluRay);
    show("frmEditNote2", !expand && edit);
    for (const char* name :
         {"frmRingtoneNote1", "frmRingtoneNote2", "frmRingtoneNote3", "frmRingtoneNote4", "frmRingtoneNote5"})
        show(name, false);
}

void GettingStartedFrm::setRingtoneMode()
{
    for (const char* name :
         {"frmDVDNote1", "frmDVDNote1_2", "frmBDNote1", "frmEditNote2", "frmDevice", "frmCache", "frmiTunes"}) {
        if (QWidget* row = findChild<QWidget*>(QLatin1String(name)))
            row->setVisible(false);
    }
    for (const char* name :
         {"frmRingtoneNote1", "frmRingtoneNote2", "frmRingtoneNote3", "frmRingtoneNote4", "frmRingtoneNote5"}) {
        if (QWidget* row = findChild<QWidget*>(QLatin1String(name)))
            row->setVisible(true);
    }
}

void GettingStartedFrm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GettingStartedFrm::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GettingStartedFrm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QStringList files;
    for (const QUrl& url : urls)
        files.append(url.toLocalFile());
    emit fileDropped(files);
}

void GettingStartedFrm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
