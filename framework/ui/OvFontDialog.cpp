#include "OvFontDialog.h"

#include "OvFontListView.h"
#include "OvResourceMgr.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>

#include <climits>

namespace {
// Writing systems are listed up to the first one the font database has no name for.
const int kWritingSystemLimit = 34;
} // namespace

OvFontDialog::OvFontDialog(QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint)
{
    init();
}

OvFontDialog::OvFontDialog(const QFont& initial, QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint)
{
    init();
    setCurrentFont(initial);
}

OvFontDialog::~OvFontDialog() = default;

void OvFontDialog::init()
{
    setWindowTitle(tr("Select Font"));

    QFrame* content = createContentFrame();

    // Family column
    m_familyEdit = new QLineEdit(content);
    m_familyEdit->setReadOnly(true);
    m_familyList = new OvFontListView(content);
    m_familyEdit->setFocusProxy(m_familyList);
    m_familyAccel = new QLabel(content);
    m_familyAccel->setBuddy(m_familyList);
    m_familyAccel->setIndent(2);

    // Style column
    m_styleEdit = new QLineEdit(content);
    m_styleEdit->setReadOnly(true);
    m_styleList = new OvFontListView(content);
    m_styleEdit->setFocusProxy(m_styleList);
    m_styleAccel = new QLabel(content);
    m_styleAccel->setBuddy(m_styleList);
    m_styleAccel->setIndent(2);

    // Size column: the only editable field, limited to sizes the dialog offers.
    m_sizeEdit = new QLineEdit(content);
    m_sizeEdit->setFocusPolicy(Qt::ClickFocus);
    m_sizeEdit->setValidator(new QIntValidator(1, 512, this));
    m_sizeList = new OvFontListView(content);
    m_sizeAccel = new QLabel(content);
    m_sizeAccel->setBuddy(m_sizeEdit);
    m_sizeAccel->setIndent(2);

    // Effects
    m_effects = new QGroupBox(content);
    auto* effectsLay = new QVBoxLayout(m_effects);
    m_strikeout = new QCheckBox(m_effects);
    effectsLay->addWidget(m_strikeout);
    m_underline = new QCheckBox(m_effects);
    effectsLay->addWidget(m_underline);

    // Sample
    m_sample = new QGroupBox(content);
    auto* sampleLay = new QHBoxLayout(m_sample);
    m_sampleEdit = new QLineEdit(m_sample);
    m_sampleEdit->setObjectName(QStringLiteral("sampleEdit"));
    m_sampleEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_sampleEdit->setAlignment(Qt::AlignCenter);
    m_sampleEdit->setText(QStringLiteral("AaBbYyZz")); // a sample, not a translatable text
    sampleLay->addWidget(m_sampleEdit);

    // Writing system
    m_writingSystemCombo = new QComboBox(content);
    m_writingSystemAccel = new QLabel(content);
    m_writingSystemAccel->setBuddy(m_writingSystemCombo);
    m_writingSystemAccel->setIndent(2);

    m_size = 0;
    m_smoothScalable = false;

    connect(m_writingSystemCombo, &QComboBox::activated, this, &OvFontDialog::_q_writingSystemHighlighted);
    connect(m_familyList, &OvFontListView::highlighted, this, &OvFontDialog::_q_familyHighlighted);
    connect(m_styleList, &OvFontListView::highlighted, this, &OvFontDialog::_q_styleHighlighted);
    connect(m_sizeList, &OvFontListView::highlighted, this, &OvFontDialog::_q_sizeHighlighted);
    connect(m_sizeEdit, &QLineEdit::textChanged, this, &OvFontDialog::_q_sizeChanged);
    connect(m_strikeout, &QCheckBox::clicked, this, &OvFontDialog::_q_updateSample);
    connect(m_underline, &QCheckBox::clicked, this, &OvFontDialog::_q_updateSample);

    for (int i = 0; i < kWritingSystemLimit; ++i) {
        const QString name = QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(i));
        if (name.isEmpty())
            break;
        m_writingSystemCombo->addItem(name);
    }

    updateFamilies();
    if (m_familyList->count() != 0)
        m_familyList->setCurrentItem(0);

    // The grid of the three columns, the effects, the sample and the writing system.
    auto* grid = new QGridLayout(content);
    const int spacing = grid->spacing();
    if (spacing >= 0) {
        // Gaps become empty columns and rows, so the skin can style the cells edge to edge.
        grid->setSpacing(0);
        grid->setColumnMinimumWidth(1, spacing);
        grid->setColumnMinimumWidth(3, spacing);
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        grid->getContentsMargins(&left, &top, &right, &bottom);
        grid->setRowMinimumHeight(3, bottom);
        grid->setRowMinimumHeight(6, 2);
    }
    grid->addWidget(m_familyAccel, 0, 0);
    grid->addWidget(m_familyEdit, 1, 0);
    grid->addWidget(m_familyList, 2, 0);
    grid->addWidget(m_styleAccel, 0, 2);
    grid->addWidget(m_styleEdit, 1, 2);
    grid->addWidget(m_styleList, 2, 2);
    grid->addWidget(m_sizeAccel, 0, 4);
    grid->addWidget(m_sizeEdit, 1, 4);
    grid->addWidget(m_sizeList, 2, 4);
    grid->setColumnStretch(0, 38);
    grid->setColumnStretch(2, 24);
    grid->setColumnStretch(4, 10);
    grid->addWidget(m_effects, 4, 0);
    grid->addWidget(m_sample, 4, 2, 4, 3);
    grid->addWidget(m_writingSystemAccel, 5, 0);
    grid->addWidget(m_writingSystemCombo, 7, 0);

    m_buttonBox = addButtonRow(content);

    m_buttonBox->addButton(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_buttonBox->addButton(QDialogButtonBox::Cancel);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A fixed window that follows the screen's DPI.
    const double zoom = OvResourceMgr::getZoomDPI();
    const QSize fixed(int(500 * zoom), int(360 * zoom));
    resize(fixed);
    setMinimumSize(fixed);
    setMaximumSize(fixed);

    m_sizeEdit->installEventFilter(this);
    m_familyList->installEventFilter(this);
    m_styleList->installEventFilter(this);
    m_sizeList->installEventFilter(this);

    m_familyList->setFocus();
    retranslateStrings();
}

void OvFontDialog::retranslateStrings()
{
    m_familyAccel->setText(tr("&Font"));
    m_styleAccel->setText(tr("Font st&yle"));
    m_sizeAccel->setText(tr("&Size"));
    m_effects->setTitle(tr("Effects"));
    m_strikeout->setText(tr("Stri&keout"));
    m_underline->setText(tr("&Underline"));
    m_sample->setTitle(tr("Sample"));
    m_writingSystemAccel->setText(tr("Wr&iting System"));
}

void OvFontDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    QDialog::changeEvent(event);
}

bool OvFontDialog::selectsAssociatedText() const
{
    return style()->styleHint(QStyle::SH_FontDialog_SelectAssociatedText, nullptr, this);
}

bool OvFontDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (object == m_sizeEdit
            && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) {
            // The size edit steps through the size list.
            const int before = m_sizeList->currentItem();
            QApplication::sendEvent(m_sizeList, key);
            if (before != m_sizeList->currentItem() && selectsAssociatedText())
                m_sizeEdit->selectAll();
            return true;
        }
        if ((object == m_familyList || object == m_styleList) && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            key->accept();
            accept();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && selectsAssociatedText()) {
        if (object == m_familyList)
            m_familyEdit->selectAll();
        else if (object == m_styleList)
            m_styleEdit->selectAll();
        else if (object == m_sizeList)
            m_sizeEdit->selectAll();
    } else if (event->type() == QEvent::MouseButtonPress && object == m_sizeList) {
        m_sizeEdit->setFocus();
    }
    return QDialog::eventFilter(object, event);
}

void OvFontDialog::parseFontName(const QString& name, QString& foundry, QString& family)
{
    const int open = name.indexOf(QLatin1Char('['));
    const int close = name.lastIndexOf(QLatin1Char(']'));
    if (open >= 0 && close >= 0 && open < close) {
        foundry = name.mid(open + 1, close - open - 1);
        int end = open;
        if (end > 0 && name.at(end - 1) == QLatin1Char(' '))
            --end;
        family = name.left(end);
    } else {
        foundry.clear();
        family = name;
    }

    // Names are compared in a canonical form: every word starts with a capital.
    auto capitalize = [](QString& text) {
        bool wordStart = true;
        for (QChar& ch : text) {
            if (ch.isSpace()) {
                wordStart = true;
            } else if (wordStart) {
                ch = ch.toUpper();
                wordStart = false;
            }
        }
    };
    capitalize(foundry);
    capitalize(family);
}

void OvFontDialog::updateFamilies()
{
    const QStringList families = QFontDatabase::families(m_writingSystem);
    m_familyList->model()->setStringList(families);

    // Keep the wanted family when the list has it (the same foundry first), else fall
    // back to the application's font and then to the last-resort family.
    enum Match {
        None,
        LastResort,
        Application,
        Family,
        FamilyAndFoundry
    };
    QString wantedFoundry;
    QString wantedFamily;
    parseFontName(m_family, wantedFoundry, wantedFamily);
    const QFont appFont;
    // Qt 6 has no last-resort family any more; the system's general font plays its part.
    const QString lastResort = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    int best = -1;
    Match bestMatch = None;
    for (int i = 0; i < families.size(); ++i) {
        QString foundry;
        QString family;
        parseFontName(families.at(i), foundry, family);
        Match match = None;
        if (!wantedFamily.isEmpty() && family == wantedFamily)
            match = (foundry == wantedFoundry) ? FamilyAndFoundry : Family;
        else if (family == appFont.family())
            match = Application;
        else if (family == lastResort)
            match = LastResort;
        if (match > bestMatch) {
            bestMatch = match;
            best = i;
            if (match == FamilyAndFoundry)
                break;
        }
    }

    m_familyList->setCurrentItem(best >= 0 ? best : 0);
    m_familyEdit->setText(m_familyList->currentText());
    if (selectsAssociatedText() && m_familyList->hasFocus())
        m_familyEdit->selectAll();
    updateStyles();
}

void OvFontDialog::updateStyles()
{
    const QStringList styles = QFontDatabase::styles(m_familyList->currentText());
    m_styleList->model()->setStringList(styles);

    if (styles.isEmpty()) {
        m_styleEdit->clear();
        m_smoothScalable = false;
    } else {
        int row = -1;
        if (!m_style.isEmpty()) {
            row = styles.indexOf(m_style);
            if (row < 0) {
                // Fonts name their slanted faces either way; try the other word once.
                QString other = m_style;
                if (other.contains(QLatin1String("Italic")))
                    other.replace(QLatin1String("Italic"), QLatin1String("Oblique"));
                else if (other.contains(QLatin1String("Oblique")))
                    other.replace(QLatin1String("Oblique"), QLatin1String("Italic"));
                row = styles.indexOf(other);
            }
        }
        if (row < 0) {
            // No style of that name: the one closest in slant, then in weight.
            const QString family = m_familyList->currentText();
            int bestScore = INT_MAX;
            for (int i = 0; i < styles.size(); ++i) {
                const int score = (QFontDatabase::italic(family, styles.at(i)) != m_wantedItalic ? 10000 : 0)
                                  + qAbs(QFontDatabase::weight(family, styles.at(i)) - m_wantedWeight);
                if (score < bestScore) {
                    bestScore = score;
                    row = i;
                }
            }
        }
        m_styleList->setCurrentItem(row >= 0 ? row : 0);
        m_styleEdit->setText(m_styleList->currentText());
        if (selectsAssociatedText() && m_styleList->hasFocus())
            m_styleEdit->selectAll();
        m_smoothScalable = QFontDatabase::isSmoothlyScalable(m_familyList->currentText(), m_styleList->currentText());
    }
    updateSizes();
}

void OvFontDialog::updateSizes()
{
    if (!m_familyList->currentText().isEmpty()) {
        const QList<int> sizes = QFontDatabase::pointSizes(m_familyList->currentText(), m_styleList->currentText());
        QStringList texts;
        int current = -1;
        for (int i = 0; i < sizes.size(); ++i) {
            texts.append(QString::number(sizes.at(i)));
            if (current == -1 && sizes.at(i) >= m_size)
                current = i;
        }
        m_sizeList->model()->setStringList(texts);
        if (current == -1)
            current = int(texts.size()) - 1; // larger than every listed size: the largest
        {
            // Moving the list here must not overwrite the wanted size of a scalable font;
            // a font with fixed sizes takes the listed one.
            const QSignalBlocker listBlocker(m_sizeList);
            m_sizeList->setCurrentItem(current);
        }
        if (!m_smoothScalable && current >= 0)
            m_size = m_sizeList->currentText().toInt();

        const QSignalBlocker blocker(m_sizeEdit);
        m_sizeEdit->setText(m_smoothScalable ? QString::number(m_size) : m_sizeList->currentText());
        if (selectsAssociatedText() && m_sizeList->hasFocus())
            m_sizeEdit->selectAll();
    } else {
        m_sizeEdit->clear();
    }
    _q_updateSample();
}

void OvFontDialog::_q_updateSample()
{
    QFont font = QFontDatabase::font(m_familyList->currentText(), m_style, m_size);
    font.setStrikeOut(m_strikeout->isChecked());
    font.setUnderline(m_underline->isChecked());
    if (m_familyList->currentText().isEmpty())
        m_sampleEdit->clear();
    updateSampleFont(font);
}

void OvFontDialog::updateSampleFont(const QFont& font)
{
    if (font != m_sampleEdit->font()) {
        m_sampleEdit->setFont(font);
        emit currentFontChanged(font);
    }
}

void OvFontDialog::_q_familyHighlighted(int row)
{
    m_family = m_familyList->text(row);
    m_familyEdit->setText(m_family);
    if (selectsAssociatedText() && m_familyList->hasFocus())
        m_familyEdit->selectAll();
    updateStyles();
}

void OvFontDialog::_q_writingSystemHighlighted(int index)
{
    m_writingSystem = QFontDatabase::WritingSystem(index);
    m_sampleEdit->setText(QFontDatabase::writingSystemSample(m_writingSystem));
    updateFamilies();
}

void OvFontDialog::_q_styleHighlighted(int row)
{
    const QString text = m_styleList->text(row);
    m_styleEdit->setText(text);
    if (selectsAssociatedText() && m_styleList->hasFocus())
        m_styleEdit->selectAll();
    m_style = text;
    m_wantedWeight = QFontDatabase::weight(m_familyList->currentText(), text);
    m_wantedItalic = QFontDatabase::italic(m_familyList->currentText(), text);
    updateSizes();
}

void OvFontDialog::_q_sizeHighlighted(int row)
{
    const QString text = m_sizeList->text(row);
    m_sizeEdit->setText(text);
    if (selectsAssociatedText() && m_sizeEdit->hasFocus())
        m_sizeEdit->selectAll();
    m_size = text.toInt();
    _q_updateSample();
}

void OvFontDialog::_q_sizeChanged(const QString& text)
{
    // The validator lets only whole numbers in range through.
    const int size = text.toInt();
    if (m_size == size)
        return;
    m_size = size;
    if (m_sizeList->count() != 0) {
        int row = 0;
        while (row < m_sizeList->count() - 1 && m_sizeList->text(row).toInt() < m_size)
            ++row;
        const QSignalBlocker blocker(m_sizeList);
        if (m_sizeList->text(row).toInt() == m_size)
            m_sizeList->setCurrentItem(row);
        else
            m_sizeList->clearSelection();
    }
    _q_updateSample();
}

void OvFontDialog::setCurrentFont(const QFont& font)
{
    m_family = font.families().value(0, font.family());
    m_style = QFontDatabase::styleString(font);
    m_wantedWeight = font.weight();
    m_wantedItalic = font.italic();
    m_size = font.pointSize();
    if (m_size == -1)
        m_size = QFontInfo(font).pointSize();
    m_strikeout->setChecked(font.strikeOut());
    m_underline->setChecked(font.underline());
    updateFamilies();
}

QFont OvFontDialog::currentFont() const { return m_sampleEdit->font(); }

QFont OvFontDialog::selectedFont() const { return m_selectedFont; }

void OvFontDialog::open(QObject* receiver, const char* member)
{
    openConnected(SIGNAL(fontSelected(QFont)), receiver, member);
}

void OvFontDialog::done(int result)
{
    QDialog::done(result);
    if (result == Accepted) {
        const QFont font = currentFont();
        if (font != m_selectedFont)
            emit currentFontChanged(font);
        m_selectedFont = font;
        emit fontSelected(font);
    } else {
        m_selectedFont = QFont();
    }
    disconnectOpened();
}
