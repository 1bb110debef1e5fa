#pragma once
// The band at the top of the game screen that shows the dealer's table: the
// live video of the chosen line, quality and camera, or the animated dealer
// while the video is off; it also carries the countdown, the notice line and
// the video-settings button. One per visit to a table, reached through
// instance() while it lives. Main thread only.
//
// The video goes off (the dealer deals the hand's cards instead) when the
// player says so, for the demo account, when the table has no video for the
// choice, on an I/O error, and when the player answers the slow-connection
// question with yes; that question comes after the connection's reconnects
// are used up, once at a time for all views.

#include "view/popwin/VideoSettingsTarget.h"
#include "vos/PaiValue.h"

#include "runtime/ui/UIComponent.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace rt {
class Event;
class Video;
} // namespace rt

class CountDownMC;
class DealerAction;
class MarqueeMc;
class VideoConnection;
class VideoSettingBtn;
class VideoStream;

class VideoMC : public rt::UIComponent, public VideoSettingsTarget
{
    Q_OBJECT
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.view.gamestage.video::VideoMC";
    static constexpr QPointF kCountDownPos{10, 40};
    static constexpr qreal kCountDownAlpha = 0.8;
    static constexpr qreal kSettingAlpha = 0.6;
    // Gaps of the corner items: below the notice line, from the top without one, from the right.
    static constexpr qreal kBelowNoticePx = 5;
    static constexpr qreal kTopPx = 10;
    static constexpr qreal kRightPx = 5;
    static inline const QString PEER = QStringLiteral("connectToFMS");
    // Style: the scale of the settings button in the corner (a theme rule per DPI class); the
    // countdown keeps its own size at every density.
    static inline const QString CORNER_SCALE = QStringLiteral("cornerScale");

    explicit VideoMC(QGraphicsItem* parent = nullptr);
    ~VideoMC() override;

    // The live view, or null once it has been disposed.
    static VideoMC* instance() { return s_instance; }
    // Whether the slow-connection question is open (for all views).
    static bool isPopUp() { return s_isPopUp; }

    // Whether the live video is switched off (the dealer is shown instead).
    bool close() const override { return _close; }
    void setClose(bool off) override;
    void closeVideo();
    // Switches the video on with this choice; nothing when it is on with the same choice.
    void selectVideo(qreal lineIndex, bool highQuality, qreal cameraIndex) override;
    // The choice, for the video-settings dialog.
    qreal videoLineIndex() const override { return lineIndex; }
    bool videoHighQuality() const override { return highQuality; }
    qreal videoCameraIndex() const override { return cameraIndex; }
    // Connects the current choice (the demo account gets the dealer instead).
    void connect();

    // Hand events routed by the game screen.
    void countDown(int seconds);
    void onNewRun(rt::Event& event);
    void onGameInfoReturn(rt::Event& event);
    void onFapai(rt::Event& event);
    // The hand is dealt again: its cards go.
    void onReFapai(rt::Event& event);
    void onTongJi(rt::Event& event);
    void onMarquee(rt::Event& event);

    // Releases the video, the dealer and the timers; the game screen calls it when it leaves.
    void dispose();

    // The current choice, written only by selectVideo; NaN until the first choice.
    qreal lineIndex = NaN;
    bool highQuality = false;
    qreal cameraIndex = NaN;

    // Connection URL and stream name of the current choice: the URL split at its last "/".
    QString rtmp;
    QString streamName;
    struct UrlParts
    {
        QString rtmp;
        QString streamName;
    };
    static UrlParts splitUrl(const QString& url);

    // The band for a width W on a stage: 4:3 on a stage more than 1.5 times taller than
    // wide, else 16:9; the picture and the dealer 4:3 and centred.
    struct Layout
    {
        qreal height;
        QRectF picture;
    };
    static Layout layoutFor(qreal width, qreal stageWidth, qreal stageHeight);

    // The hand's cards as the dealer would show them, in arrival order, one per deal position.
    const std::vector<PaiValue>& pais() const { return _pais; }

    // Children (null after dispose, but the settings button).
    VideoConnection* nc() const { return m_nc.get(); }
    VideoStream* ns() const { return m_ns.get(); }
    rt::Video* video = nullptr;
    DealerAction* dealer_mc = nullptr;
    MarqueeMc* marquee = nullptr;
    CountDownMC* timer_mc = nullptr;
    VideoSettingBtn* settingBtn = nullptr;

protected:
    void measure() override;
    // The band is as high as it draws itself for its width.
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The slow-connection question: a yes/no message box, which dispatches "messageBoxYES"
    // or "messageBoxNO" and closes itself. Null when none could be opened.
    virtual rt::UIComponent* openQuestion(const QString& text);
    virtual void closeQuestion(rt::UIComponent* box);

private:
    void chooseVideo(qreal line, bool hq, qreal camera);
    void playVideo();
    void onError();
    void onQuestionAnswer(bool yes);
    void forgetQuestion();
    void onSettingClick();
    void onMarqueeHide();
    void placeCornerItems();
    void fitPicture();
    // Keeps card, one per deal position; false for a position outside 1..6.
    bool keepCard(const PaiValue& card);
    void showCards();
    qreal stageWidth() const;
    qreal stageHeight() const;

    static inline VideoMC* s_instance = nullptr;
    static inline bool s_isPopUp = false;

    bool _close = false;
    bool _isPrepare = false;
    bool m_disposed = false;
    std::vector<PaiValue> _pais;
    std::unique_ptr<VideoConnection> m_nc;
    std::unique_ptr<VideoStream> m_ns;
    QPointer<rt::UIComponent> m_question;
    // The open question's box, to tell it apart once it is gone.
    const rt::UIComponent* m_questionBox = nullptr;
    qreal m_bandWidth = 0;
    qreal m_bandHeight = 0;
    QRectF m_pictureBox;
    // The stream's picture size, once a frame has come.
    QSize m_frameSize;
};
