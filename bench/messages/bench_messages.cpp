// Opens a conversation of 10,000 messages on the messages page and scrolls its chat from
// top to bottom, one half page per frame; prints the time to the first paint and the
// longest frame beside a plain QListView (word-wrapped texts in a QStringListModel).
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsView.h"

#include <transfer/PimRecords.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

#include <cstdio>
#include <deque>
#include <string>

namespace {

constexpr int kMessages = 10000;

struct Chat
{
    SmsConversation conversation{};
    SmsGroup group{};
    std::deque<SmsMessage> messages;
    std::deque<SmsNode> nodes;
    std::deque<std::string> texts;

    Chat()
    {
        group.groupId = 1;
        group.valid = 1;
        conversation.group = &group;
        SmsNode** tail = &conversation.messages;
        const long long start = 1700000000;
        for (int i = 0; i < kMessages; ++i) {
            std::string& t = texts.emplace_back("Message " + std::to_string(i) + ": ");
            for (int w = 0; w < 3 + (i * 7) % 40; ++w)
                t += (w % 5 == 0) ? "tomorrow " : "see you at eight ";
            SmsMessage& m = messages.emplace_back();
            m.id = i + 1;
            m.date = start + i * 45;
            m.text = t.data();
            m.flags = (i % 3 == 0) ? 3 : 0;
            m.groupId = 1;
            SmsNode& n = nodes.emplace_back();
            n.record = &m;
            *tail = &n;
            tail = &n.next;
        }
        conversation.latest = &messages.back();
    }
};

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

struct Figures
{
    double firstPaintMs = 0;
    double longestFrameMs = 0;
    int frames = 0;
};

// Waits for the first paint after open(), then scrolls from the top to the bottom.
template <class Open>
Figures measure(QAbstractItemView* view, Open open)
{
    Figures f;
    PaintWatch watch;
    view->viewport()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    open();
    while (!watch.painted)
        QApplication::processEvents();
    f.firstPaintMs = clock.nsecsElapsed() / 1e6;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    QApplication::processEvents();
    const int step = std::max(1, view->viewport()->height() / 2);
    // The end: the last row is on screen (a layout in batches may still be growing the
    // scroll range while the top is shown).
    auto atEnd = [view] {
        QAbstractItemModel* model = view->model();
        const QRect last = view->visualRect(model->index(model->rowCount() - 1, 0));
        return last.isValid() && last.bottom() <= view->viewport()->height();
    };
    while (!atEnd() && f.frames < 1000000) {
        clock.restart();
        bar->setValue(bar->value() + step);
        QApplication::processEvents();
        view->viewport()->repaint();
        f.longestFrameMs = std::max(f.longestFrameMs, clock.nsecsElapsed() / 1e6);
        ++f.frames;
    }
    view->viewport()->removeEventFilter(&watch);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Chat chat;

    SmsChartModel model;
    SmsView page(&model);
    page.resize(1000, 700);
    page.show();
    QApplication::processEvents();
    const Figures ours = measure(page.chatView(), [&] { page.showConversation(&chat.conversation); });
    page.hide();

    QStringList texts;
    for (const std::string& t : chat.texts)
        texts.append(QString::fromStdString(t));
    QStringListModel plainModel;
    QListView plain;
    plain.setWordWrap(true);
    plain.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    plain.resize(580, 700);
    plain.show();
    QApplication::processEvents();
    const Figures base = measure(&plain, [&] {
        plainModel.setStringList(texts);
        plain.setModel(&plainModel);
    });

    std::printf("chat of %d messages, scrolled end to end\n", kMessages);
    std::printf("%-28s %16s %18s %8s\n", "", "first paint (ms)", "longest frame (ms)", "frames");
    std::printf("%-28s %16.1f %18.1f %8d\n", "messages page chat", ours.firstPaintMs, ours.longestFrameMs, ours.frames);
    std::printf("%-28s %16.1f %18.1f %8d\n", "plain QListView (baseline)", base.firstPaintMs, base.longestFrameMs,
                base.frames);
    return 0;
}
