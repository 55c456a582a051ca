#include "DesCipher.h"

#include <QByteArray>
#include <QTest>

// Known answers of DES (FIPS 46-3): the textbook example, the NIST validation
// suite's variable-plaintext, variable-key, permutation and substitution tests,
// and the FIPS 81 ECB example.
class tst_DesCipher : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswers_data();
    void knownAnswers();
    void refusesEmptyInput_data();
    void refusesEmptyInput();
    void roundTripsManyBlocksWithoutChaining();
    void ignoresParityBits();
    void leavesBytesAfterTheLastBlock();
};

void tst_DesCipher::knownAnswers_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    QTest::addRow("textbook") << QByteArray::fromHex("133457799BBCDFF1") << QByteArray::fromHex("0123456789ABCDEF")
                              << QByteArray::fromHex("85E813540F0AB405");
    QTest::addRow("fips81 now is t") << QByteArray::fromHex("0123456789ABCDEF")
                                     << QByteArray::fromHex("4E6F772069732074")
                                     << QByteArray::fromHex("3FA40E8A984D4815");
    QTest::addRow("variable plaintext 1")
            << QByteArray::fromHex("0101010101010101") << QByteArray::fromHex("8000000000000000")
            << QByteArray::fromHex("95F8A5E5DD31D900");
    QTest::addRow("variable plaintext 2")
            << QByteArray::fromHex("0101010101010101") << QByteArray::fromHex("4000000000000000")
            << QByteArray::fromHex("DD7F121CA5015619");
    QTest::addRow("variable key 1") << QByteArray::fromHex("8001010101010101")
                                    << QByteArray::fromHex("0000000000000000")
                                    << QByteArray::fromHex("95A8D72813DAA94D");
    QTest::addRow("permutation 1") << QByteArray::fromHex("1046913489980131") << QByteArray::fromHex("0000000000000000")
                                   << QByteArray::fromHex("88D55E54F54C97B4");
    QTest::addRow("substitution 1") << QByteArray::fromHex("7CA110454A1A6E57")
                                    << QByteArray::fromHex("01A1D6D039776742")
                                    << QByteArray::fromHex("690F5B0D9A26939B");
}

void tst_DesCipher::knownAnswers()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    DesCipher des;
    QByteArray block = plain;
    QCOMPARE(des.encipher(key.constData(), reinterpret_cast<unsigned char*>(block.data()), 1), 1);
    QCOMPARE(block.toHex().toUpper(), cipher.toHex().toUpper());
    QCOMPARE(des.decipher(key.constData(), reinterpret_cast<unsigned char*>(block.data()), 1), 1);
    QCOMPARE(block.toHex(), plain.toHex());
}

void tst_DesCipher::refusesEmptyInput_data()
{
    QTest::addColumn<bool>("nullBuffer");
    QTest::addColumn<int>("blocks");
    QTest::addRow("zero blocks") << false << 0;
    QTest::addRow("negative blocks") << false << -3;
    QTest::addRow("null buffer") << true << 1;
}

void tst_DesCipher::refusesEmptyInput()
{
    QFETCH(bool, nullBuffer);
    QFETCH(int, blocks);
    QByteArray data = QByteArray::fromHex("0123456789ABCDEF");
    const QByteArray before = data;
    unsigned char* buffer = nullBuffer ? nullptr : reinterpret_cast<unsigned char*>(data.data());
    DesCipher des;
    QCOMPARE(des.encipher("12345678", buffer, blocks), 0);
    QCOMPARE(des.decipher("12345678", buffer, blocks), 0);
    QCOMPARE(data, before);
}

void tst_DesCipher::roundTripsManyBlocksWithoutChaining()
{
    // Three equal blocks and one different one.
    QByteArray data = QByteArray("SameBlokSameBlokSameBlokOtherOne");
    const QByteArray original = data;
    DesCipher des;
    QCOMPARE(des.encipher("a 24 character key here!", reinterpret_cast<unsigned char*>(data.data()), 4), 1);
    QVERIFY(data != original);
    QCOMPARE(data.mid(0, 8), data.mid(8, 8));
    QCOMPARE(data.mid(0, 8), data.mid(16, 8));
    QVERIFY(data.mid(0, 8) != data.mid(24, 8));
    QCOMPARE(des.decipher("a 24 character key here!", reinterpret_cast<unsigned char*>(data.data()), 4), 1);
    QCOMPARE(data, original);
}

void tst_DesCipher::ignoresParityBits()
{
    // The same key with every lowest bit flipped, and with different bytes after the eighth.
    const QByteArray key = QByteArray::fromHex("133457799BBCDFF1") + "tail";
    QByteArray flipped = QByteArray::fromHex("123556789ABDDEF0") + "other";
    QByteArray a = QByteArray::fromHex("0123456789ABCDEF");
    QByteArray b = a;
    DesCipher des;
    des.encipher(key.constData(), reinterpret_cast<unsigned char*>(a.data()), 1);
    des.encipher(flipped.constData(), reinterpret_cast<unsigned char*>(b.data()), 1);
    QCOMPARE(a.toHex(), b.toHex());
    QCOMPARE(a.toHex().toUpper(), QByteArray("85E813540F0AB405"));
}

void tst_DesCipher::leavesBytesAfterTheLastBlock()
{
    QByteArray data = QByteArray("0123456789abcdefTAIL");
    DesCipher des;
    QCOMPARE(des.encipher("12345678", reinterpret_cast<unsigned char*>(data.data()), 2), 1);
    QCOMPARE(data.mid(16), QByteArray("TAIL"));
}

QTEST_APPLESS_MAIN(tst_DesCipher)
#include "tst_DesCipher.moc"
