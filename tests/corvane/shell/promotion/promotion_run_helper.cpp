// One run of the main program's promotion, as a process of its own, so that tests can
// restart it for real: promotion_run_helper <server base address> <pop-up program>.
#include "PromotionTestProduct.h"
#include "shell/promotion/PromotionDownload.h"

#include <Framework.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || !Framework::init(1, argv))
        return 2;
    if (!PromotionTestProduct::useServer(QString::fromLocal8Bit(argv[1])))
        return 3;
    PromotionDownload promotion;
    promotion.setPopupProgram(QString::fromLocal8Bit(argv[2]));
    QObject::connect(&promotion, &PromotionDownload::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QTimer::singleShot(0, &promotion, &PromotionDownload::start);
    app.exec();
    if (QProcess* popup = promotion.popupProcess())
        popup->waitForFinished(10000);
    return 0;
}
