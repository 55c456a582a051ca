/*
 * Builds the getting-started form under different product documents and checks which page, note
 * frames, texts and pictures it ends up with. useProduct rewrites the source documents in memory
 * and reloads the process-wide product configuration, so each test calls it before making a form
 * of its own. Resources come from a temporary application folder filled in initTestCase, which
 * lets a test add a picture without touching the build. The forms are never shown, so visibility
 * is read with isHidden and isVisibleTo, and a language change is delivered to them by hand.
 */
#include "ShellTestSupport.h"

#include "device/controller/DeviceModel.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/toolbars/BLongToolBarForm.h"
#include "shell/toolbars/BOptionToolBarForm.h"
#include "shell/window/GettingStartForm.h"

#include <Framework.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// One fixed folder below the system's temporary folder: set-up fills it, and clean-up deletes it
// with everything in it.
QString appFolder() { return QDir::tempPath() + QStringLiteral("/welcome-app"); }

// Needs CORVANE_SOURCE_DIR in the environment. When it is unset, qEnvironmentVariable gives an
// empty string and the path begins at "/product/".
QString source(const char* file)
{
    return ShellTestSupport::readText(qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/product/")
                                      + QLatin1String(file));
}

// The product documents of the sources, with the product type, the tag-editing switch and
// the product's name as a variant has them.
bool useProduct(int productType, bool tagEditing, const QString& nativeName)
{
    // Both documents are read anew on every call, so the replacements made for one variant do not
    // carry over to the next.
    QString extend = source("product_extend.xml");
    QString product = source("product.xml");
    // The pattern accepts whatever value stands there, so for type 7 the element becomes value="7"
    // whatever it was. It does depend on the spelling of the element: with the attributes in
    // another order, for example, nothing would be replaced.
    extend.replace(QRegularExpression(QStringLiteral("<Param name=\"ProductType\" value=\"[^\"]*\"/>")),
                   QStringLiteral("<Param name=\"ProductType\" value=\"%1\"/>").arg(productType));
    extend.replace(QRegularExpression(QStringLiteral("<Param name=\"isSupportID3Edit\" value=\"[^\"]*\"/>")),
                   QStringLiteral("<Param name=\"isSupportID3Edit\" value=\"%1\"/>").arg(tagEditing ? 1 : 0));
    // The search starts at <Product>, so a <Name> standing earlier in the document is left alone.
    const int name = product.indexOf(QStringLiteral("<Name>"), product.indexOf(QStringLiteral("<Product>")));
    const int end = product.indexOf(QStringLiteral("</Name>"), name);
    // 6 is the length of "<Name>". With the tag at 100 and "Abc" inside, the closing tag is at
    // 109, and 109 - 100 - 6 = 3 characters from position 106 are replaced.
    product.replace(name + 6, end - name - 6, nativeName);
    OvProductInfo* info = OvProductInfo::instance();
    if (!info->parseProductInfoContent(product) || !info->parseProductExtendInfoContent(extend))
        return false;
    // Has to follow the parsing: ProductType and ProductFeatures, read in the next statement, are
    // expected to reflect the new documents.
    loadProductConfiguration();
    // Reads the settings back, so a replacement that matched nothing is reported by the caller's
    // QVERIFY and not as a puzzling mismatch in the form.
    return ProductType == productType && (ProductFeatures.isSupportID3Edit != 0) == tagEditing
           && info->productNativeName() == nativeName;
}

// Returns the names in the order of the list below, not in layout order, so expected lists must
// keep to that order. Frames that are not below the given page are not found and are simply left
// out.
QStringList shownFrames(const QWidget* page)
{
    QStringList out;
    for (const char* name :
         {"frmConnectNote", "frmAddNote", "frmToDevNote", "frmToPCNote", "frmToiTunesNote", "frmID3Note",
          "frmQuenlarInfo1", "frmSMSInfo1", "frmQuenlarInfo2", "frmSMSInfo2", "frmQuenlarInfo3"}) {
        auto* frame = page->findChild<QFrame*>(QLatin1String(name));
        // isHidden rather than isVisible: in a form that was never shown isVisible is false for
        // every frame, while isHidden tells whether the frame itself was hidden.
        if (frame && !frame->isHidden())
            out << QLatin1String(name);
    }
    return out;
}

QString labelText(const QWidget* form, const char* name)
{
    return form->findChild<QLabel*>(QLatin1String(name))->text();
}

void changeLanguage(QWidget* form)
{
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the form has handled it when this function returns.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(form, &change);
}

} // namespace

class tst_GettingStartForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void variants_data();
    void variants();
    void managerSteps();
    void pictures();
    void languageWithAThumbnailOfItsOwn();
    void productTextsSurviveALanguageChange_data();
    void productTextsSurviveALanguageChange();
    void stepButtonsOnlyIllustrate();
};

void tst_GettingStartForm::initTestCase()
{
    // Must come first: the copies below go into the product folder underneath it.
    QVERIFY(ShellTestSupport::makeApplicationFolder(appFolder()));
    // The product's pictures as the build places them.
    QVERIFY(ShellTestSupport::copyTree(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/product/device_ico"),
                                       appFolder() + QStringLiteral("/product/device_ico")));
    // QFile::copy refuses to overwrite, so none of these pictures may already be in the folder
    // when the loop runs.
    for (const char* picture : {"getting_start_bg.png", "devicepic.png", "nailpic.png"})
        QVERIFY(QFile::copy(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/product/")
                                    + QLatin1String(picture),
                            appFolder() + QStringLiteral("/product/") + QLatin1String(picture)));
    // Set before Framework::init, so that the temporary folder is the application folder from the
    // start.
    OvResourceMgr::setApplicationDir(appFolder());
    char name[] = "tst_GettingStartForm";
    char* argv[] = {name, nullptr};
    QVERIFY(Framework::init(1, argv));
    // The expected texts are English, so the language is fixed here and does not depend on the
    // machine's own.
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    // Called for its side effect: the instance exists before any form is made, and cleanupTestCase
    // destroys it before the framework goes.
    DeviceModel::instance();
}

void tst_GettingStartForm::cleanupTestCase()
{
    DeviceModel::destroyInstance();
    Framework::uninit();
    QDir(appFolder()).removeRecursively();
}

void tst_GettingStartForm::variants_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("tagEditing");
    QTest::addColumn<QString>("nativeName");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("checkStep");

    // The transfer page has two sets of frames that share only frmQuenlarInfo3; the manager page
    // has one set, shortened for some variants.
    const QStringList toPc = {"frmQuenlarInfo1", "frmQuenlarInfo2", "frmQuenlarInfo3"};
    const QStringList phone = {"frmSMSInfo1", "frmSMSInfo2", "frmQuenlarInfo3"};
    const QStringList manager = {"frmConnectNote", "frmAddNote",      "frmToDevNote",
                                 "frmToPCNote",    "frmToiTunesNote", "frmID3Note"};
    const QString smsContacts = QStringLiteral("2. Select SMS/Contacts and transfer to PC.");

    QTest::addRow("product 0") << 0 << true << "Corvane"
                               << "pg_topc" << toPc << smsContacts;
    QTest::addRow("product 1") << 1 << true << "Corvane"
                               << "pg_topc" << toPc << smsContacts;
    QTest::addRow("product 2") << 2 << true << "Corvane"
                               << "pg_topc" << phone << smsContacts;
    // Differs from product 2 in the wording alone: the frames are the same, but contacts are named
    // before SMS.
    QTest::addRow("product 8") << 8 << true << "Corvane"
                               << "pg_topc" << phone << "2. Select Contacts/SMS and transfer to PC.";
    QTest::addRow("product 3") << 3 << true << "Corvane"
                               << "pg_manager" << manager << smsContacts;
    QTest::addRow("product 5") << 5 << true << "Corvane"
                               << "pg_manager" << manager << smsContacts;
    // Type 7 goes without frmToiTunesNote, the fifth of the six manager frames.
    QTest::addRow("product 7") << 7 << true << "Corvane"
                               << "pg_manager"
                               << QStringList{"frmConnectNote", "frmAddNote", "frmToDevNote", "frmToPCNote",
                                              "frmID3Note"}
                               << smsContacts;
    // mid(0, 5) drops the last name, frmID3Note. For product 7 below, mid(0, 4) drops
    // frmToiTunesNote with it.
    QTest::addRow("no tag editing") << 3 << false << "Corvane"
                                    << "pg_manager" << manager.mid(0, 5) << smsContacts;
    QTest::addRow("product 7, no tag editing") << 7 << false << "Corvane"
                                               << "pg_manager" << manager.mid(0, 4) << smsContacts;
}

void tst_GettingStartForm::variants()
{
    QFETCH(int, productType);
    QFETCH(bool, tagEditing);
    QFETCH(QString, nativeName);
    QFETCH(QString, page);
    QFETCH(QStringList, frames);
    QFETCH(QString, checkStep);

    QVERIFY(useProduct(productType, tagEditing, nativeName));
    GettingStartForm form;
    auto* stack = form.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    // The page is compared by object name, so the variants do not depend on the order of pages in
    // the stack.
    QCOMPARE(stack->currentWidget()->objectName(), page);
    QCOMPARE(form.isToPcMode(), page == QLatin1String("pg_topc"));
    QCOMPARE(shownFrames(stack->currentWidget()), frames);
    QCOMPARE(labelText(&form, "lblCheckTip_2"), checkStep);

    // Both pages' tool bars are built; only the shown page's is seen.
    QVERIFY(form.longToolBar() && form.optionToolBar());
    // isVisibleTo(&form) tells whether the bar would be seen if the form were shown, and so takes
    // account of a stack page that is not current. isHidden on the bar alone would not.
    QCOMPARE(form.longToolBar()->isVisibleTo(&form), !form.isToPcMode());
    QCOMPARE(form.optionToolBar()->isVisibleTo(&form), form.isToPcMode());
    // For these two types btnIPhoneTransfer_topc takes the place of btnTransfer_topc. It is shown
    // but disabled; no device is connected in this test.
    if (productType == ProductTypes::PhoneData || productType == ProductTypes::PhoneDataContactsFirst) {
        auto* transfer = form.optionToolBar()->findChild<QToolButton*>(QStringLiteral("btnIPhoneTransfer_topc"));
        QVERIFY(!transfer->isHidden());
        QVERIFY(!transfer->isEnabled());
        QVERIFY(form.optionToolBar()->findChild<QToolButton*>(QStringLiteral("btnTransfer_topc"))->isHidden());
        QVERIFY(!form.optionToolBar()->findChild<QToolButton*>(QStringLiteral("btnBackup_topc"))->isHidden());
    }
}

void tst_GettingStartForm::managerSteps()
{
    QVERIFY(useProduct(3, true, QStringLiteral("Corvane")));
    GettingStartForm form;
    QStringList lines;
    for (const char* frame :
         {"frmConnectNote", "frmAddNote", "frmToDevNote", "frmToPCNote", "frmToiTunesNote", "frmID3Note"}) {
        QString line;
        // Joins the children of one step into a sentence, with button texts in brackets: "2. Click
        // ", "Add" and " to import ..." become "2. Click [Add] to import ...". findChildren
        // follows the order of the child lists, not the position on screen, so labels and buttons
        // must be created in reading order. Widgets of other types add nothing.
        for (QWidget* child : form.findChild<QFrame*>(QLatin1String(frame))->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(child))
                line += label->text();
            else if (auto* button = qobject_cast<QToolButton*>(child))
                line += QLatin1Char('[') + button->text() + QLatin1Char(']');
        }
        lines << line;
    }
    QCOMPARE(lines,
             (QStringList{
                     QStringLiteral("1. Please connect iPod, iPhone or iPad."),
                     QStringLiteral("2. Click [Add] to import file(s) to iPod, iPhone or iPad."),
                     QStringLiteral("3. Click [To Dev] to export file(s) from iPod, iPhone or iPad to other devices."),
                     QStringLiteral("4. Click [To Pc] to export file(s) from iPod, iPhone or iPad to computer."),
                     QStringLiteral(
                             "5. Click [To iTunes] to export file(s) from iPod, iPhone or iPad to iTunes library."),
                     QStringLiteral("6. Click [ID3] to edit the information of ID3.")}));
    // These labels can be read whichever page is current, because findChild also searches hidden
    // pages.
    QCOMPARE(labelText(&form, "lblGettingStart"), QStringLiteral("Getting Started"));
    QCOMPARE(labelText(&form, "lblGettingStart_2"), QStringLiteral("Getting Started"));
    // The trailing space belongs to the expected text.
    QCOMPARE(labelText(&form, "lblConnectTip_3"), QStringLiteral("1. Please connect your iPhone. "));
    QCOMPARE(labelText(&form, "lblCheckTip"), QStringLiteral("2. Check the files you want to transfer to PC."));
    QCOMPARE(labelText(&form, "lblClickTip"), QStringLiteral("3. Click \"Transfer\" to start the transfer."));
    QCOMPARE(form.findChild<QToolButton*>(QStringLiteral("btnTransferTip"))->text(), QStringLiteral("Transfer"));
}

void tst_GettingStartForm::pictures()
{
    QVERIFY(useProduct(0, true, QStringLiteral("Corvane")));
    GettingStartForm form;
    const QString root = OvResourceMgr::instance()->productResourceRoot() + QLatin1Char('/');
    // Each picture fills its frame or label: where the picture is opaque, what is drawn is
    // the picture stretched to the widget.
    form.resize(1009, 600);
    // Showing the form would polish it; since it stays hidden, this applies the style sheets to it
    // and its children before anything is measured or drawn.
    form.ensurePolished();
    const struct
    {
        const char* widget;
        const char* picture;
    } drawn[] = {{"frmViewZone", "getting_start_bg.png"},
                 {"frmViewZone_2", "getting_start_bg.png"},
                 {"lblDevicePic", "devicepic.png"}};
    for (const auto& entry : drawn) {
        auto* widget = form.findChild<QWidget*>(QLatin1String(entry.widget));
        QVERIFY2(widget, entry.widget);
        // At least 40 by 40, because the layout of an unshown form may leave a widget too small
        // for the sample grid below.
        widget->resize(widget->size().expandedTo(QSize(40, 40)));
        // The widget itself, without the children drawn over its picture.
        QImage shown(widget->size(), QImage::Format_ARGB32_Premultiplied);
        // The pixels of a new QImage are uninitialised, so they are cleared before the widget
        // draws on them.
        shown.fill(Qt::transparent);
        widget->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QImage expected = QImage(root + QLatin1String(entry.picture))
                                        .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Compared on average: scaling smooths the picture's edges a little differently.
        int compared = 0;
        int difference = 0;
        // Samples a grid of eighths: a height of 40 gives a step of 5 and the rows 5, 10 and so on
        // to 35. std::max keeps the step from becoming 0 for a side below 8, with which the loop
        // would never end.
        for (int y = shown.height() / 8; y < shown.height(); y += std::max(1, shown.height() / 8)) {
            for (int x = shown.width() / 8; x < shown.width(); x += std::max(1, shown.width() / 8)) {
                const QColor b = expected.pixelColor(x, y);
                // Where the picture is not fully opaque, whatever lies behind it shows through, so
                // the point says nothing about the picture.
                if (b.alpha() < 255)
                    continue;
                const QColor a = shown.pixelColor(x, y);
                // Adds up the three colour channels, so one point contributes between 0 and 765.
                difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
                ++compared;
            }
        }
        // A picture with hardly any opaque points would prove nothing. This also keeps the
        // division below from dividing by zero.
        QVERIFY2(compared > 4, entry.widget);
        // An average below 15 per point is about 5 per channel. The division drops the fraction: a
        // sum of 100 over 7 points gives 14 and passes.
        QVERIFY2(difference / compared < 15,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(entry.widget)).arg(difference / compared)));
    }
    // No thumbnail of the language's own: the general one.
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblNailPic"))->styleSheet(),
             QStringLiteral("border-image: url(%1/nailpic.png);").arg(root));
    // An image that is missing or cannot be decoded loads as null. For nailpic.png this is the
    // only check of the file itself, since above only its style sheet text was compared.
    for (const char* picture : {"getting_start_bg.png", "devicepic.png", "nailpic.png"})
        QVERIFY2(!QImage(root + QLatin1String(picture)).isNull(), picture);
}

void tst_GettingStartForm::languageWithAThumbnailOfItsOwn()
{
    QVERIFY(useProduct(1, true, QStringLiteral("Corvane")));
    const QString root = OvResourceMgr::instance()->productResourceRoot();
    // Put in place before the form is made and while the language is still English, so the next
    // check shows that the file's mere presence changes nothing.
    QVERIFY(QFile::copy(root + QStringLiteral("/nailpic.png"), root + QStringLiteral("/nailpic_de.png")));
    GettingStartForm form;
    auto* thumbnail = form.findChild<QLabel*>(QStringLiteral("lblNailPic"));
    QVERIFY(thumbnail->styleSheet().endsWith(QStringLiteral("/nailpic.png);")));
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // The form is told by hand, after the new language is set, so that its handler already finds
    // "de" as the current one.
    changeLanguage(&form);
    // The exact text counts, double slash included. The comparison in pictures() expects the same
    // form, since the root used there already ends in a slash.
    QCOMPARE(thumbnail->styleSheet(), QStringLiteral("border-image: url(%1//nailpic_de.png);").arg(root));
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    changeLanguage(&form);
    QVERIFY(thumbnail->styleSheet().endsWith(QStringLiteral("/nailpic.png);")));
    // Removed so that no later test finds a German thumbnail in the shared folder.
    QFile::remove(root + QStringLiteral("/nailpic_de.png"));
}

void tst_GettingStartForm::productTextsSurviveALanguageChange_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QString>("nativeName");
    QTest::addColumn<QStringList>("texts"); // lblConnectTip, label_24, label_26, label_28, lblCheckTip_2

    const QStringList neutral = {QStringLiteral("1. Please connect iPod, iPhone or iPad."),
                                 QStringLiteral(" to import file(s) to iPod, iPhone or iPad."),
                                 QStringLiteral(" to export file(s) from iPod, iPhone or iPad to other devices."),
                                 QStringLiteral(" to export file(s) from iPod, iPhone or iPad to computer."),
                                 QStringLiteral("2. Select SMS/Contacts and transfer to PC.")};
    // "iPod, iPhone or iPad" shrinks to "iPod" in the first four texts; the SMS/Contacts step
    // stays as it is, hence neutral.last().
    QStringList iPodOnly = {QStringLiteral("1. Please connect iPod."), QStringLiteral(" to import file(s) to iPod."),
                            QStringLiteral(" to export file(s) from iPod to other devices."),
                            QStringLiteral(" to export file(s) from iPod to computer."), neutral.last()};
    QStringList contactsFirst = neutral;
    contactsFirst.last() = QStringLiteral("2. Select Contacts/SMS and transfer to PC.");

    QTest::addRow("device-neutral") << 3 << "Corvane" << neutral;
    QTest::addRow("iPod-only product") << 3 << "Pelvarin Manager" << iPodOnly;
    // The name is compared as it is written.
    QTest::addRow("name in other case") << 3 << "pelvarin manager" << neutral;
    QTest::addRow("contacts first") << 8 << "Corvane" << contactsFirst;
}

void tst_GettingStartForm::productTextsSurviveALanguageChange()
{
    QFETCH(int, productType);
    QFETCH(QString, nativeName);
    QFETCH(QStringList, texts);

    QVERIFY(useProduct(productType, true, nativeName));
    GettingStartForm form;
    // Reads the labels anew on each call, in the order of the texts column, so the same list can
    // be compared before and after the change.
    const auto current = [&form] {
        QStringList out;
        for (const char* name : {"lblConnectTip", "label_24", "label_26", "label_28", "lblCheckTip_2"})
            out << labelText(&form, name);
        return out;
    };
    QCOMPARE(current(), texts);
    // The language itself stays English, so the texts must come out the same. If the handler put
    // back general texts without the product's own, "Pelvarin Manager" would show iPhone and iPad
    // again here.
    changeLanguage(&form);
    QCOMPARE(current(), texts);
}

void tst_GettingStartForm::stepButtonsOnlyIllustrate()
{
    QVERIFY(useProduct(3, true, QStringLiteral("Corvane")));
    GettingStartForm form;
    for (QToolButton* button : form.findChildren<QToolButton*>()) {
        // Skips the tool bars' own buttons, which are real controls. Only the direct parent is
        // looked at, so a button nested deeper in a bar would be checked like the others.
        if (button->parent() == form.longToolBar() || button->parent() == form.optionToolBar())
            continue;
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY2(!button->isCheckable(), qPrintable(button->objectName()));
    }
    // The icon alone would not do: the steps name the button by its text, so both must be drawn.
    for (const char* name : {"lblBtnAdd", "lblBtnToDev", "lblBtnToPC", "lblBtnToiTunes", "lblBtnID3"})
        QCOMPARE(form.findChild<QToolButton*>(QLatin1String(name))->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

int main(int argc, char** argv)
{
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_GettingStartForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GettingStartForm.moc"
