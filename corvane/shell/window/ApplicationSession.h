#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class MainWindow;
class OvSplashScreen;
template <class T>
class OvMainWndContainer;

// One run of the application inside a process whose QApplication already exists:
// the framework, the single-instance guard, the splash screen, the product
// configuration, the device controller, the main window and the device engine are
// brought up in a fixed order, the event loop runs, and everything is taken down
// again in the reverse order of ownership. main_entry is one session.
class ApplicationSession
{
    Q_DECLARE_TR_FUNCTIONS(VideoConverter_Main)

public:
    // The milestones of a run, in the order they are reached.
    enum class Step {
        FrameworkUp,
        InstanceConfirmed,
        LanguageSet,
        UpdateAccepted,
        SplashShown,
        Configured,
        ControllerCreated,
        WindowShown,
        EngineStarted,
        WindowPositionSaved,
        WindowDestroyed,
        ControllerDestroyed,
        InstanceReleased,
        FrameworkDown,
        SplashDestroyed
    };
    using StepObserver = std::function<void(Step)>;

    ApplicationSession();
    // Shuts a started session down.
    ~ApplicationSession();

    ApplicationSession(const ApplicationSession&) = delete;
    ApplicationSession& operator=(const ApplicationSession&) = delete;

    // Brings the application up to the point where the event loop may run. False when
    // the program ends before it (a second instance, a compulsory update, a framework
    // command such as "--register"); the program's result is then 0.
    bool start(int argc, char** argv);
    // Runs the event loop of a started session, shuts down and returns the loop's result.
    int exec();
    // Takes a started session down; nothing happens for one that is not started.
    void shutDown();

    OvMainWndContainer<MainWindow>* mainWindow() const { return m_window.get(); }
    OvSplashScreen* splashScreen() const { return m_splash.get(); }
    // Whether the device engine started (false also before it is asked).
    bool isEngineStarted() const { return m_engineStarted; }

    // Told of each milestone as it is reached (start-up diagnostics and tests).
    void setStepObserver(StepObserver observer) { m_observer = std::move(observer); }

    // Where a window of the given size sits centred in the available area of a screen:
    // the area's own origin counts (a task bar at the left or top, a second screen), and
    // a window larger than the area starts at its top left corner.
    static QRect centredGeometry(const QSize& size, const QRect& available);

private:
    void reach(Step step);
    void showSplashTexts();
    void createMainWindow();
    void startDeviceEngine();

    StepObserver m_observer;
    std::unique_ptr<OvSplashScreen> m_splash;
    QIcon m_icon;
    QString m_language;
    std::unique_ptr<OvMainWndContainer<MainWindow>> m_window;
    bool m_started = false;
    bool m_engineStarted = false;
};
