/*
 * Feeds logSafe() one text per row and compares the result with the exact escaped form, so that
 * outside text cannot break a log line.
 */
#include "device/log/Logging.h"

#include <QTest>

class tst_Logging : public QObject
{
    Q_OBJECT

private slots:
    void outsideTextStaysOnOneLine_data();
    void outsideTextStaysOnOneLine();
};

void tst_Logging::outsideTextStaysOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::addRow("plain") << QStringLiteral("Anna's iPhone") << QStringLiteral("Anna's iPhone");
    QTest::addRow("non-ASCII kept") << QStringLiteral("Mus\u00efc \u65e5\u672c")
                                    << QStringLiteral("Mus\u00efc \u65e5\u672c");
    QTest::addRow("line breaks") << QStringLiteral("a\nb\r\nc") << QStringLiteral("a\\nb\\r\\nc");
    QTest::addRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
    // The backslash is doubled, so a typed \n in the text stays distinct from an escaped line
    // feed.
    QTest::addRow("backslash") << QStringLiteral("C:\\n") << QStringLiteral("C:\\\\n");
    // The length is given because the text holds a NUL: ESC, [, 2, J, NUL and x make 6 units.
    QTest::addRow("escape and NUL") << QString::fromUtf16(u"\x1b[2J\0x", 6) << QStringLiteral("\\u001b[2J\\u0000x");
    QTest::addRow("DEL and C1") << QStringLiteral("a\u007f\u0085b") << QStringLiteral("a\\u007f\\u0085b");
    QTest::addRow("line separators") << QStringLiteral("a\u2028b\u2029") << QStringLiteral("a\\u2028b\\u2029");
}

void tst_Logging::outsideTextStaysOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(logSafe(text), logged);
}

QTEST_GUILESS_MAIN(tst_Logging)
#include "tst_Logging.moc"
