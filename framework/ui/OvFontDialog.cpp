/*
 * Lets the user pick a font by writing system, family, style and size, with a live sample. A
 * choice runs down a chain: updateFamilies calls updateStyles, which calls updateSizes, which ends
 * in _q_updateSample, so a change at one level refreshes the levels below it. m_family, m_style,
 * m_wantedWeight, m_wantedItalic and m_size hold what is wanted, and each list is moved to its
 * nearest match. The font of the sample edit is the current font; done() copies it to
 * m_selectedFont when the dialog is accepted.
 */
#include "OvFontDialog.h"

#include "OvFontListView.h"
#include "OvResourceMgr.h"
#include "ui_OvFontDialog.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>

#include <climits>

namespace {
// Writing systems are listed up to the first one the font database has no name for.
const int kWritingSystemLimit = 34;
} // namespace

OvFontDialog::OvFontDialog(QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint)
    , m_ui(std::make_unique<Ui::OvFontDialog>())
{
    init();
}

OvFontDialog::OvFontDialog(const QFont& initial, QWidget* parent)
    : OvPickerDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint)
    , m_ui(std::make_unique<Ui::OvFontDialog>())
{
    init();
    setCurrentFont(initial);
}

OvFontDialog::~OvFontDialog() = default;

void OvFontDialog::init()
{
    m_ui->setupUi(this);

    // The read-only edits show the list's choice; typing goes to the list.
    m_ui->familyEdit->setFocusProxy(m_ui->familyList);
    m_ui->styleEdit->setFocusProxy(m_ui->styleList);
    // The size edit is the only editable field, limited to sizes the dialog offers.
    m_ui->sizeEdit->setValidator(new QIntValidator(1, 512, this));

    m_size = 0;
    m_smoothScalable = false;

    // activated comes only from the user's choice, so filling the combo box below does not reload
    // the families.
    connect(m_ui->writingSystemCombo, &QComboBox::activated, this, &OvFontDialog::_q_writingSystemHighlighted);
    connect(m_ui->familyList, &OvFontListView::highlighted, this, &OvFontDialog::_q_familyHighlighted);
    connect(m_ui->styleList, &OvFontListView::highlighted, this, &OvFontDialog::_q_styleHighlighted);
    connect(m_ui->sizeList, &OvFontListView::highlighted, this, &OvFontDialog::_q_sizeHighlighted);
    connect(m_ui->sizeEdit, &QLineEdit::textChanged, this, &OvFontDialog::_q_sizeChanged);
    // clicked, unlike toggled, stays silent when setCurrentFont sets the boxes from code.
    connect(m_ui->strikeout, &QCheckBox::clicked, this, &OvFontDialog::_q_updateSample);
    connect(m_ui->underline, &QCheckBox::clicked, this, &OvFontDialog::_q_updateSample);

    // The loop starts at 0 and skips nothing, so an entry's index in the combo box equals its
    // WritingSystem value; _q_writingSystemHighlighted casts the index back and relies on this.
    for (int i = 0; i < kWritingSystemLimit; ++i) {
        const QString name = QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(i));
        if (name.isEmpty())
            break;
        m_ui->writingSystemCombo->addItem(name);
    }

    updateFamilies();
    if (m_ui->familyList->count() != 0)
        m_ui->familyList->setCurrentItem(0);

    QGridLayout* grid = m_ui->gridLayout;
    const int spacing = grid->spacing();
    // spacing() is -1 when the horizontal and vertical gaps differ; the grid is then left as
    // designed.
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

    // Makes Enter press OK when the focused widget does not use the key itself.
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A fixed window that follows the screen's DPI.
    const double zoom = OvResourceMgr::getZoomDPI();
    // The factor scales both sides and fractions are cut off: 1.5 gives 750 x 540.
    const QSize fixed(int(500 * zoom), int(360 * zoom));
    resize(fixed);
    setMinimumSize(fixed);
    setMaximumSize(fixed);

    // eventFilter tells these four widgets apart by pointer, so its key, focus and mouse rules
    // work only for widgets registered here.
    m_ui->sizeEdit->installEventFilter(this);
    m_ui->familyList->installEventFilter(this);
    m_ui->styleList->installEventFilter(this);
    m_ui->sizeList->installEventFilter(this);

    m_ui->familyList->setFocus();
    retranslateStrings();
}

void OvFontDialog::retranslateStrings() { m_ui->retranslateUi(this); }

void OvFontDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    QDialog::changeEvent(event);
}

// The style decides whether the text beside a list is selected along with the list's choice; most
// callers also check the focus, so that text is not selected in a field the user is not working
// in.
bool OvFontDialog::selectsAssociatedText() const
{
    return style()->styleHint(QStyle::SH_FontDialog_SelectAssociatedText, nullptr, this);
}

bool OvFontDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (object == m_ui->sizeEdit
            && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) {
            // The size edit steps through the size list.
            const int before = m_ui->sizeList->currentItem();
            // The list moves its current item as if it had the focus. Its own pass through this
            // filter matches no rule for these keys, so the event reaches the list.
            QApplication::sendEvent(m_ui->sizeList, key);
            // At either end of the list the item does not move, and the selection in the edit is
            // left alone.
            if (before != m_ui->sizeList->currentItem() && selectsAssociatedText())
                m_ui->sizeEdit->selectAll();
            // The edit must not handle the key a second time.
            return true;
        }
        // Enter in these two lists accepts the dialog directly instead of being used by the list.
        if ((object == m_ui->familyList || object == m_ui->styleList) && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            key->accept();
            accept();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && selectsAssociatedText()) {
        if (object == m_ui->familyList)
            m_ui->familyEdit->selectAll();
        else if (object == m_ui->styleList)
            m_ui->styleEdit->selectAll();
        else if (object == m_ui->sizeList)
            m_ui->sizeEdit->selectAll();
    } else if (event->type() == QEvent::MouseButtonPress && object == m_ui->sizeList) {
        // The keyboard goes to the edit, whose arrow keys step through this list. The click itself
        // is not consumed, so the list still selects the row under the pointer.
        m_ui->sizeEdit->setFocus();
    }
    return QDialog::eventFilter(object, event);
}

// Splits a name of the form "family [foundry]" into its parts. "Sans [misc]" gives family "Sans"
// and foundry "Misc"; a name without a bracket pair in the right order is taken whole as the
// family, with an empty foundry.
void OvFontDialog::parseFontName(const QString& name, QString& foundry, QString& family)
{
    const int open = name.indexOf(QLatin1Char('['));
    const int close = name.lastIndexOf(QLatin1Char(']'));
    if (open >= 0 && close >= 0 && open < close) {
        foundry = name.mid(open + 1, close - open - 1);
        int end = open;
        // Drops the one space before the bracket, which would otherwise stay in the family and
        // spoil the comparison.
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
                // Only the first letter of a word changes: "dejaVu sans" becomes "DejaVu Sans",
                // while "ARIAL" stays as it is and does not equal "Arial".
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
    m_ui->familyList->model()->setStringList(families);

    // Keep the wanted family when the list has it (the same foundry first), else fall
    // back to the application's font and then to the last-resort family.
    enum Match {
        // Listed from worst to best, because the loop below compares matches by their numeric
        // order.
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
        // Without the check for an empty name, an unset family could count as a real match.
        if (!wantedFamily.isEmpty() && family == wantedFamily)
            match = (foundry == wantedFoundry) ? FamilyAndFoundry : Family;
        else if (family == appFont.family())
            match = Application;
        else if (family == lastResort)
            match = LastResort;
        // Strictly greater, so the first of several equal matches wins. With the last-resort
        // family in row 1 and the application's in row 3, row 1 is taken first and then replaced
        // by row 3, unless the wanted family turns up.
        if (match > bestMatch) {
            bestMatch = match;
            best = i;
            // Nothing ranks higher, so the remaining names need not be parsed.
            if (match == FamilyAndFoundry)
                break;
        }
    }

    // With no match at all, the first family is taken.
    m_ui->familyList->setCurrentItem(best >= 0 ? best : 0);
    m_ui->familyEdit->setText(m_ui->familyList->currentText());
    if (selectsAssociatedText() && m_ui->familyList->hasFocus())
        m_ui->familyEdit->selectAll();
    updateStyles();
}

// Refills the styles for the current family and looks for the wanted one in three steps: the exact
// name, the name with Italic and Oblique exchanged, and finally the nearest slant and weight.
void OvFontDialog::updateStyles()
{
    const QStringList styles = QFontDatabase::styles(m_ui->familyList->currentText());
    m_ui->styleList->model()->setStringList(styles);

    if (styles.isEmpty()) {
        m_ui->styleEdit->clear();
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
                // "Bold Italic" is searched again as "Bold Oblique". A name with neither word is
                // unchanged, so this second search fails like the first.
                row = styles.indexOf(other);
            }
        }
        if (row < 0) {
            // No style of that name: the one closest in slant, then in weight.
            const QString family = m_ui->familyList->currentText();
            int bestScore = INT_MAX;
            for (int i = 0; i < styles.size(); ++i) {
                // Weights run up to 1000, so a wrong slant at 10000 outweighs any difference in
                // weight. For a wanted italic of weight 700, an upright Bold scores 10000 and an
                // italic of weight 400 scores 300, so the italic wins.
                const int score = (QFontDatabase::italic(family, styles.at(i)) != m_wantedItalic ? 10000 : 0)
                                  + qAbs(QFontDatabase::weight(family, styles.at(i)) - m_wantedWeight);
                if (score < bestScore) {
                    bestScore = score;
                    row = i;
                }
            }
        }
        m_ui->styleList->setCurrentItem(row >= 0 ? row : 0);
        m_ui->styleEdit->setText(m_ui->styleList->currentText());
        if (selectsAssociatedText() && m_ui->styleList->hasFocus())
            m_ui->styleEdit->selectAll();
        // Must be known before updateSizes, which uses it to decide whether a size outside the
        // list may be kept.
        m_smoothScalable =
                QFontDatabase::isSmoothlyScalable(m_ui->familyList->currentText(), m_ui->styleList->currentText());
    }
    updateSizes();
}

// Refills the sizes and selects the first one that is not below m_size. With 12 and 14 listed and
// 13 wanted, the list moves to 14; a scalable font keeps 13 in the edit, while a fixed-size font
// changes m_size to 14.
void OvFontDialog::updateSizes()
{
    if (!m_ui->familyList->currentText().isEmpty()) {
        const QList<int> sizes =
                QFontDatabase::pointSizes(m_ui->familyList->currentText(), m_ui->styleList->currentText());
        QStringList texts;
        int current = -1;
        for (int i = 0; i < sizes.size(); ++i) {
            texts.append(QString::number(sizes.at(i)));
            if (current == -1 && sizes.at(i) >= m_size)
                current = i;
        }
        m_ui->sizeList->model()->setStringList(texts);
        if (current == -1)
            current = int(texts.size()) - 1; // larger than every listed size: the largest
        {
            // Moving the list here must not overwrite the wanted size of a scalable font;
            // a font with fixed sizes takes the listed one.
            const QSignalBlocker listBlocker(m_ui->sizeList);
            m_ui->sizeList->setCurrentItem(current);
        }
        if (!m_smoothScalable && current >= 0)
            m_size = m_ui->sizeList->currentText().toInt();

        // setText emits textChanged for changes made by code as well; blocking it keeps
        // _q_sizeChanged from running in the middle of this update.
        const QSignalBlocker blocker(m_ui->sizeEdit);
        m_ui->sizeEdit->setText(m_smoothScalable ? QString::number(m_size) : m_ui->sizeList->currentText());
        if (selectsAssociatedText() && m_ui->sizeList->hasFocus())
            m_ui->sizeEdit->selectAll();
    } else {
        m_ui->sizeEdit->clear();
    }
    // Reached with or without a family, so the chain always ends in a refreshed sample.
    _q_updateSample();
}

void OvFontDialog::_q_updateSample()
{
    // The database lookup covers family, style and size; strikeout and underline are not part of a
    // style and are added afterwards.
    QFont font = QFontDatabase::font(m_ui->familyList->currentText(), m_style, m_size);
    font.setStrikeOut(m_ui->strikeout->isChecked());
    font.setUnderline(m_ui->underline->isChecked());
    if (m_ui->familyList->currentText().isEmpty())
        m_ui->sampleEdit->clear();
    updateSampleFont(font);
}

void OvFontDialog::updateSampleFont(const QFont& font)
{
    // Several paths end here for a single choice; the comparison keeps listeners from hearing of a
    // font that did not change.
    if (font != m_ui->sampleEdit->font()) {
        m_ui->sampleEdit->setFont(font);
        emit currentFontChanged(font);
    }
}

void OvFontDialog::_q_familyHighlighted(int row)
{
    m_family = m_ui->familyList->text(row);
    m_ui->familyEdit->setText(m_family);
    if (selectsAssociatedText() && m_ui->familyList->hasFocus())
        m_ui->familyEdit->selectAll();
    // m_style is left as it was, so a wanted Bold is looked for again in the new family.
    updateStyles();
}

void OvFontDialog::_q_writingSystemHighlighted(int index)
{
    m_writingSystem = QFontDatabase::WritingSystem(index);
    // Changes the sample text to one in the chosen script before the families are filtered by it.
    m_ui->sampleEdit->setText(QFontDatabase::writingSystemSample(m_writingSystem));
    updateFamilies();
}

void OvFontDialog::_q_styleHighlighted(int row)
{
    const QString text = m_ui->styleList->text(row);
    m_ui->styleEdit->setText(text);
    if (selectsAssociatedText() && m_ui->styleList->hasFocus())
        m_ui->styleEdit->selectAll();
    m_style = text;
    // Remembered beside the name, so that a later family without a style of this name can be
    // matched by weight and slant.
    m_wantedWeight = QFontDatabase::weight(m_ui->familyList->currentText(), text);
    m_wantedItalic = QFontDatabase::italic(m_ui->familyList->currentText(), text);
    updateSizes();
}

void OvFontDialog::_q_sizeHighlighted(int row)
{
    const QString text = m_ui->sizeList->text(row);
    // If the number differs, this already runs _q_sizeChanged through textChanged, so m_size can
    // hold the new size before it is stored below.
    m_ui->sizeEdit->setText(text);
    if (selectsAssociatedText() && m_ui->sizeEdit->hasFocus())
        m_ui->sizeEdit->selectAll();
    m_size = text.toInt();
    _q_updateSample();
}

void OvFontDialog::_q_sizeChanged(const QString& text)
{
    // The validator lets only whole numbers in range through.
    const int size = text.toInt();
    // Text that stands for the same number, such as "012" after "12", needs no update.
    if (m_size == size)
        return;
    m_size = size;
    if (m_ui->sizeList->count() != 0) {
        int row = 0;
        // Stops at the last row at the latest, so row stays valid even when the typed size exceeds
        // the whole list.
        while (row < m_ui->sizeList->count() - 1 && m_ui->sizeList->text(row).toInt() < m_size)
            ++row;
        // Without the blocker, moving the list could run _q_sizeHighlighted, which rewrites the
        // edit while the user is typing in it.
        const QSignalBlocker blocker(m_ui->sizeList);
        // With 12 and 14 listed, typing 14 selects its row, while 13 stops at 14 without being
        // equal and leaves nothing selected.
        if (m_ui->sizeList->text(row).toInt() == m_size)
            m_ui->sizeList->setCurrentItem(row);
        else
            m_ui->sizeList->clearSelection();
    }
    _q_updateSample();
}

// Stores all the wanted values and both check boxes first, because the single updateFamilies call
// at the end reads them while it runs the whole chain.
void OvFontDialog::setCurrentFont(const QFont& font)
{
    m_family = font.families().value(0, font.family());
    m_style = QFontDatabase::styleString(font);
    m_wantedWeight = font.weight();
    m_wantedItalic = font.italic();
    m_size = font.pointSize();
    // A font sized in pixels has no point size and reports -1; QFontInfo supplies the equivalent,
    // for instance 12 points for 16 pixels at 96 DPI.
    if (m_size == -1)
        m_size = QFontInfo(font).pointSize();
    m_ui->strikeout->setChecked(font.strikeOut());
    m_ui->underline->setChecked(font.underline());
    updateFamilies();
}

QFont OvFontDialog::currentFont() const { return m_ui->sampleEdit->font(); }

QFont OvFontDialog::selectedFont() const { return m_selectedFont; }

void OvFontDialog::open(QObject* receiver, const char* member)
{
    // The receiver is told through fontSelected, which done() emits only on acceptance; done()
    // then removes the connection, so it serves a single run.
    openConnected(SIGNAL(fontSelected(QFont)), receiver, member);
}

void OvFontDialog::done(int result)
{
    // The base class hides the dialog and emits its own signals here, before m_selectedFont is
    // updated. A handler of accepted() or finished() still reads the previous selectedFont(); a
    // handler of fontSelected reads the new one.
    QDialog::done(result);
    if (result == Accepted) {
        const QFont font = currentFont();
        if (font != m_selectedFont)
            emit currentFontChanged(font);
        m_selectedFont = font;
        emit fontSelected(font);
    } else {
        // After a rejection selectedFont() gives a default font, not the choice of an earlier run.
        m_selectedFont = QFont();
    }
    // Comes after fontSelected, since the receiver given to open() would otherwise miss the
    // signal.
    disconnectOpened();
}
