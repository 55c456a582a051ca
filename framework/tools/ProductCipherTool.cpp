// Enciphers a product document for shipping: the UTF-8 text completed with zero
// bytes to whole 8-byte blocks, each block enciphered on its own with the
// product-file key. The reader takes the text up to the first zero byte and at most
// 65,536 bytes, so documents that could not be read back whole are refused.

#include "DesCipher.h"
#include "OvProductFileKey.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int kReaderLimit = OvProductFileKey::sizeLimit;

int fail(const QString& message)
{
    std::fprintf(stderr, "corvane-productcipher: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: corvane-productcipher <document.xml> <document.info>"));

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args.at(1), in.errorString()));
    QByteArray data = in.readAll();
    if (data.isEmpty())
        return fail(QStringLiteral("%1 is empty").arg(args.at(1)));
    if (data.contains('\0'))
        return fail(QStringLiteral("%1 holds a zero byte; the reader would stop there").arg(args.at(1)));

    const int padded = int((data.size() + 7) / 8 * 8);
    if (padded > kReaderLimit)
        return fail(QStringLiteral("%1 is longer than %2 bytes").arg(args.at(1)).arg(kReaderLimit));
    data.append(QByteArray(padded - data.size(), '\0'));

    DesCipher cipher;
    if (!cipher.encipher(OvProductFileKey::key, reinterpret_cast<unsigned char*>(data.data()), padded / 8))
        return fail(QStringLiteral("enciphering failed"));

    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), out.errorString()));
    return 0;
}
