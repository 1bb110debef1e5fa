// bench-bare-window: the smallest Qt program that opens a window and paints one
// frame, for the start-up benchmark to compare the client with. Prints
// {"type":"firstFrame","epochMs":N} once the first frame was painted, then quits.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x0e, 0x20, 0x38));
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, [] {
            using namespace std::chrono;
            const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
            std::printf("{\"type\":\"firstFrame\",\"epochMs\":%.3f}\n", double(us) / 1000);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.resize(480, 800);
    window.show();
    return app.exec();
}
