/*
 * Installs probes of its own through setAccelerationProbe and checks that the CUDA and ATI
 * questions reach the probe once, even when several threads ask together, and are asked anew after
 * another probe is set. AMD hardware is judged by the render node the probe returns. As an
 * installed probe stays in use after the test that set it, cleanupTestCase puts the system's back.
 */
#include <mipsora/Acceleration.h>

#include <QAtomicInt>
#include <QTest>

#include <thread>
#include <vector>

// The graphics-card questions: asked of the probe once, answered from then on.
class tst_Acceleration : public QObject
{
    Q_OBJECT

private slots:
    void answersComeFromTheProbeOnce();
    void amdHardwareFollowsTheRenderNode_data();
    void amdHardwareFollowsTheRenderNode();
    void cleanupTestCase();
};

void tst_Acceleration::answersComeFromTheProbeOnce()
{
    // Atomic, because the probe's functions run in whichever of the eight threads asks first.
    QAtomicInt cudaAsked;
    QAtomicInt atiAsked;
    Mipsora::AccelerationProbe probe;
    probe.cudaSystem = [&cudaAsked] {
        cudaAsked.ref();
        return true;
    };
    probe.atiSystem = [&atiAsked] {
        atiAsked.ref();
        return false;
    };
    probe.amdRenderNode = [] { return QString(); };
    Mipsora::setAccelerationProbe(probe);

    // The eight threads put both questions while nothing is known yet, so an answer kept without a
    // lock could call the probe more than once.
    std::vector<std::thread> askers;
    for (int i = 0; i < 8; ++i)
        askers.emplace_back([] {
            Mipsora::isCUDASystemSupported();
            Mipsora::isATISystemSupported();
        });
    // Joined before the counts are read; destroying a thread that is still joinable would end the
    // program.
    for (std::thread& asker : askers)
        asker.join();
    QVERIFY(Mipsora::isCUDASystemSupported());
    QVERIFY(!Mipsora::isATISystemSupported());
    QCOMPARE(cudaAsked.loadRelaxed(), 1);
    QCOMPARE(atiAsked.loadRelaxed(), 1);

    // A new probe forgets what was known.
    probe.cudaSystem = [] { return false; };
    Mipsora::setAccelerationProbe(probe);
    QVERIFY(!Mipsora::isCUDASystemSupported());
}

void tst_Acceleration::amdHardwareFollowsTheRenderNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("hardware");
    QTest::addRow("AMD card") << "/dev/dri/renderD129" << true;
    QTest::addRow("no AMD card") << "" << false;
}

void tst_Acceleration::amdHardwareFollowsTheRenderNode()
{
    QFETCH(QString, node);
    QFETCH(bool, hardware);
    Mipsora::AccelerationProbe probe;
    probe.amdRenderNode = [node] { return node; };
    Mipsora::setAccelerationProbe(probe);
    QCOMPARE(Mipsora::isATIHardwareSupported(), hardware);
    QCOMPARE(Mipsora::amdRenderNode(), node);
    // Without a system probe there is no acceleration to offer.
    QVERIFY(!Mipsora::isATISystemSupported());
    QVERIFY(!Mipsora::isCUDASystemSupported());
}

void tst_Acceleration::cleanupTestCase() { Mipsora::setAccelerationProbe(Mipsora::systemAccelerationProbe()); }

QTEST_GUILESS_MAIN(tst_Acceleration)
#include "tst_Acceleration.moc"
