/*
 * Fills the top band of the game screen with either the live video or the animated dealer, and
 * _close says which: true means the dealer. A choice runs from chooseVideo() to connect(), and the
 * connection's event then starts the stream in playVideo(); a missing address, the demo account or
 * a failed connection leads back to the dealer through setClose(true). Cards are remembered in
 * _pais in both modes, so the dealer can take over in the middle of a hand. dispose() ends it all
 * once, and the public handlers do nothing afterwards.
 */
#include "VideoMC.h"

#include "Param.h"
#include "data/NetClient.h"
#include "events/MessageBoxEvent.h"
#include "net/VideoConnection.h"
#include "net/VideoStream.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtil.h"
#include "view/CountDownMC.h"
#include "view/Langnage.h"
#include "view/marquee/MarqueeMc.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/VideoSettingWin.h"
#include "view/video/DealerAction.h"
#include "view/video/DealerArt.h"
#include "view/video/VideoSettingBtn.h"
#include "vos/FaPaiData.h"
#include "vos/GameInfoData.h"
#include "vos/TongJiData.h"
#include "vos/VideoConfig.h"

#include "runtime/core/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Video.h"
#include "runtime/net/URLLoader.h"

#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kPositions = 6;

// A deal position's side (odd: the player, 0; even: the banker, 1) and place 1..3.
int sideOf(int position)
{
    return position % 2 == 1 ? 0 : 1;
}

// Integer division pairs the positions: 3 gives 4 / 2 = 2 and 4 gives 5 / 2 = 2, so both are
// second cards, one for each side.
int placeOf(int position)
{
    return (position + 1) / 2;
}

// Takes a display item off the screen and frees it once the current event is done.
template <class T> void drop(T*& item)
{
    if (!item)
        return;
    // Without a parent the item is still in the scene as a top-level item, so it has to be removed
    // from there as well. The caller's pointer becomes null, which later null checks rely on.
    item->setParentItem(nullptr);
    if (QGraphicsScene* scene = item->scene())
        scene->removeItem(item);
    item->deleteLater();
    item = nullptr;
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

VideoMC::VideoMC(QGraphicsItem* parent) : rt::UIComponent(parent)
{
    setObjectName(QStringLiteral("video"));
    s_instance = this;
    video = new rt::Video(rt::Video::kDefaultWidthPx, rt::Video::kDefaultHeightPx, this);
    video->setObjectName(QStringLiteral("picture"));
    dealer_mc = new DealerAction(this);
    marquee = new MarqueeMc(this);
    timer_mc = new CountDownMC(this);
    timer_mc->setPos(kCountDownPos);
    timer_mc->setOpacity(kCountDownAlpha);
    settingBtn = new VideoSettingBtn(this);
    settingBtn->setOpacity(kSettingAlpha);
    // The band itself takes no touches; its button does.
    setAcceptedMouseButtons(Qt::NoButton);
    marquee->addEventListener(MarqueeMc::ON_HIDE, this, [this](rt::Event&) { onMarqueeHide(); });
    settingBtn->addEventListener(VideoSettingBtn::CLICK, this, [this](rt::Event&) { onSettingClick(); });
    m_nc = std::make_unique<VideoConnection>();
    m_nc->setClient(std::make_unique<NetClient>());
    m_nc->addEventListener(VideoConnection::ON_ERROR, this, [this](rt::Event&) { onError(); });
    m_nc->addEventListener(VideoConnection::ON_CONNECT, this, [this](rt::Event&) { playVideo(); });
    VideoSettingsTarget::install(this);
}

VideoMC::~VideoMC()
{
    if (!m_disposed)
        dispose();
}

// Cuts at the last slash: "a/b/c" gives the server part "a/b" and the stream name "c". Without a
// slash the whole text is the stream name and the server part is empty.
VideoMC::UrlParts VideoMC::splitUrl(const QString& url)
{
    const qsizetype slash = url.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(QLatin1String("")), url};
    return {url.left(slash), url.mid(slash + 1)};
}

// A stage taller than 1.5 times its width gets a 4:3 band, others a 16:9 one; the picture box is
// 4:3 in both. For width 320, a 320 x 568 stage (1.775) gives a band of 240 and a picture 320 wide
// at x 0. A 320 x 480 stage (exactly 1.5) gives a band of 180 and a picture 240 wide at x 40. A
// stage width of 0 counts as ratio 0 and gets the 16:9 band.
VideoMC::Layout VideoMC::layoutFor(qreal width, qreal stageWidth, qreal stageHeight)
{
    const qreal ratio = stageWidth > 0 ? std::floor(stageHeight) / std::floor(stageWidth) : 0;
    const qreal band = ratio > 1.5 ? std::ceil(width / 4 * 3) : std::ceil(width / 16 * 9);
    const qreal pictureWidth = std::ceil(band / 3 * 4);
    return {band, QRectF(std::ceil((width - pictureWidth) / 2), 0, pictureWidth, band)};
}

void VideoMC::setClose(bool off)
{
    if (m_disposed)
        return;
    if (!off) {
        // Switching on repeats the last choice. It can still end with the dealer, as chooseVideo()
        // and connect() call back here with true when no video can be shown.
        _close = false;
        dealer_mc->hide();
        chooseVideo(lineIndex, highQuality, cameraIndex);
        return;
    }
    _close = true;
    dealer_mc->show();
    // Cards dealt while the video ran were only stored, so they are laid out now.
    showCards();
    // Closing by hand marks the end of the connection as wanted; onError() tests that mark and
    // stays silent.
    m_nc->manualClose();
    video->setVisible(false);
    // A later switch back on must not show a picture from before.
    video->clear();
}

void VideoMC::closeVideo()
{
    setClose(true);
}

void VideoMC::selectVideo(qreal line, bool hq, qreal camera)
{
    if (m_disposed)
        return;
    // The same choice is ignored only while the video is on, which spares a running stream a
    // restart. With the dealer showing, it goes through and switches the video back on.
    if (line == lineIndex && hq == highQuality && camera == cameraIndex && !_close)
        return;
    chooseVideo(line, hq, camera);
}

void VideoMC::chooseVideo(qreal line, bool hq, qreal camera)
{
    // Set before the checks below, because each failure puts it back to true through
    // setClose(true) and returns before connect().
    _close = false;
    dealer_mc->setVisible(false);
    lineIndex = line;
    highQuality = hq;
    cameraIndex = camera;
    Logger::debug(QStringLiteral("选择视讯:lineIndex=") + numberText(line) + QStringLiteral(" highQuality=") +
                      boolText(hq) + QStringLiteral(" cameraIndex=") + numberText(camera),
                  CLASS_NAME);
    // Without a video for the choice the dealer plays the hand, not an empty black band.
    if (!Param::videocfg) {
        Logger::error(QStringLiteral("没有视讯配置,改为动画荷官"), CLASS_NAME);
        setClose(true);
        return;
    }
    const QString url = Param::videocfg->getVideoURLs(line, hq, camera);
    if (url.isEmpty()) {
        Logger::error(QStringLiteral("没有该视讯的地址,改为动画荷官:lineIndex=") + numberText(line) +
                          QStringLiteral(" highQuality=") + boolText(hq) + QStringLiteral(" cameraIndex=") +
                          numberText(camera),
                      CLASS_NAME);
        setClose(true);
        return;
    }
    const UrlParts parts = splitUrl(url);
    rtmp = parts.rtmp;
    streamName = parts.streamName;
    connect();
}

void VideoMC::connect()
{
    if (m_disposed)
        return;
    // The demo account always sees the dealer.
    if (Param::isTestUser) {
        setClose(true);
        return;
    }
    Logger::debug(QStringLiteral("连接视讯服务器:") + rt::URLLoader::withoutQuery(rtmp), CLASS_NAME);
    // The connection object is reused for each choice, so whatever it still has open is closed
    // before the new address is used.
    m_nc->manualClose();
    m_nc->connect(rtmp);
}

void VideoMC::playVideo()
{
    Logger::debug(QStringLiteral("开始播放视讯"), CLASS_NAME);
    if (m_ns) {
        // Two different calls share a name: this one is the stream's own release, while the one
        // with a dot below makes the unique_ptr give up ownership. The old stream is detached from
        // the picture and then deleted later, so it is not destroyed inside one of its own
        // signals.
        m_ns->release();
        video->attachNetStream(nullptr);
        m_ns.release()->deleteLater();
    }
    m_ns = std::make_unique<VideoStream>(m_nc.get(), PEER);
    video->attachNetStream(m_ns.get());
    // The picture keeps the stream's shape inside the 4:3 box.
    QObject::connect(m_ns.get(), &rt::NetStream::frameReady, this, [this] {
        // This runs for each frame but refits only when the size changes. m_frameSize outlives the
        // stream, so a new stream of the same size needs no refit.
        if (!m_ns || m_ns->sourceSize() == m_frameSize)
            return;
        m_frameSize = m_ns->sourceSize();
        fitPicture();
    });
    m_ns->play(streamName);
    m_ns->setClient(std::make_unique<NetClient>());
    video->setVisible(true);
}

void VideoMC::onError()
{
    Logger::debug(QStringLiteral("视讯服务器连接失败!"), CLASS_NAME);
    if (m_disposed || m_nc->isManualClose())
        return;
    // An error with reconnects left (an I/O error) goes straight to the dealer.
    if (!m_nc->isOverTime()) {
        closeVideo();
        return;
    }
    // One question at a time: further errors while it is open do not stack more boxes.
    if (s_isPopUp)
        return;
    const QString text = ResourceUtil::text(QStringLiteral("msg95"));
    rt::UIComponent* box = openQuestion(text);
    if (!box) {
        closeVideo();
        return;
    }
    s_isPopUp = true;
    m_question = box;
    // A box that goes without an answer (closed with its screen) must not block the next question.
    QObject::connect(box, &QObject::destroyed, this, [this, box] {
        // The box is already being destroyed, so its address is only compared and not used. An
        // answered box that is freed late no longer matches m_questionBox and cannot wipe out a
        // newer question.
        if (m_questionBox == box)
            forgetQuestion();
    });
    m_questionBox = box;
    box->addEventListener(MessageBoxEvent::MESSAGEBOX_YES, this,
                          [this](rt::Event&) { onQuestionAnswer(true); });
    box->addEventListener(MessageBoxEvent::MESSAGEBOX_NO, this,
                          [this](rt::Event&) { onQuestionAnswer(false); });
}

void VideoMC::forgetQuestion()
{
    m_question = nullptr;
    m_questionBox = nullptr;
    s_isPopUp = false;
}

void VideoMC::onQuestionAnswer(bool yes)
{
    // Done before anything else, even for a disposed view, so that a retry that fails again can
    // ask again.
    forgetQuestion();
    if (m_disposed)
        return;
    if (yes) {
        setClose(true);
        return;
    }
    // The count goes back to 0 before connecting. Otherwise the retry would start with the
    // reconnects already used up and the next failure would count as final.
    m_nc->setReconnectTimes(0);
    connect();
}

rt::UIComponent* VideoMC::openQuestion(const QString& text)
{
    MessageBox* box = MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_ALERT, QString(), text);
    // Not shown (no stage for dialogs): it goes by itself, and the dealer takes over.
    return box->isOpen() ? box : nullptr;
}

void VideoMC::closeQuestion(rt::UIComponent* box)
{
    // A null pointer or a component that is not a PopWin is left alone.
    if (auto* win = qobject_cast<PopWin*>(box))
        win->close();
}

void VideoMC::onSettingClick()
{
    VideoSettingWin::show();
}

// Stores a card and tells whether it may be shown. Positions outside 1 to 6 are refused, so the
// side and place computed later stay in range. A card for a position already held replaces the old
// one and still returns true, so a repeated message updates the table and _pais holds at most one
// card for each position.
bool VideoMC::keepCard(const PaiValue& card)
{
    if (card.position < 1 || card.position > kPositions) {
        Logger::warn(QStringLiteral("发牌位置超出范围:") + QString::number(card.position), CLASS_NAME);
        return false;
    }
    for (PaiValue& kept : _pais) {
        if (kept.position == card.position) {
            kept = card;
            return true;
        }
    }
    _pais.push_back(card);
    return true;
}

void VideoMC::showCards()
{
    // Lays the cards with showPoker, as for a hand already on the table; sendPoker is kept for a
    // card that has just been dealt.
    for (const PaiValue& card : _pais)
        dealer_mc->showPoker(sideOf(card.position), placeOf(card.position), card.id);
}

void VideoMC::countDown(int seconds)
{
    if (m_disposed)
        return;
    timer_mc->onCountDown(seconds);
    if (seconds == 0 && _close && !_isPrepare) {
        _isPrepare = true;
        dealer_mc->prepareSendPoker();
    }
}

void VideoMC::onNewRun(rt::Event&)
{
    if (m_disposed)
        return;
    // Emptied in video mode too, or a later switch to the dealer would lay out cards of the
    // previous hand.
    _pais.clear();
    dealer_mc->clearPoker();
}

void VideoMC::onReFapai(rt::Event&)
{
    if (m_disposed)
        return;
    _pais.clear();
    dealer_mc->clearPoker();
}

void VideoMC::onFapai(rt::Event& event)
{
    if (m_disposed || !event.data.canConvert<FaPaiData>())
        return;
    const PaiValue card = event.data.value<FaPaiData>().pai;
    // keepCard() stands first so that the card is stored even while the video is on; the test of
    // _close only decides whether the dealer moves.
    if (keepCard(card) && _close)
        dealer_mc->sendPoker(sideOf(card.position), placeOf(card.position), card.id);
}

void VideoMC::onGameInfoReturn(rt::Event& event)
{
    if (m_disposed || !event.data.canConvert<GameInfoData>())
        return;
    // The cards are merged into those already held, position by position. Nothing is cleared
    // first, so a position absent from the message keeps its card.
    for (const QVariant& item : event.data.value<GameInfoData>().pais) {
        const PaiValue card = item.value<PaiValue>();
        if (keepCard(card) && _close)
            dealer_mc->showPoker(sideOf(card.position), placeOf(card.position), card.id);
    }
}

void VideoMC::onTongJi(rt::Event& event)
{
    if (m_disposed || !event.data.canConvert<TongJiData>())
        return;
    // Passed to the dealer in either mode, without the test of _close that the card handlers make.
    dealer_mc->showWin(int(event.data.value<TongJiData>().winner.winner()));
}

void VideoMC::onMarquee(rt::Event& event)
{
    if (m_disposed || Param::isTestUser)
        return;
    const QStringList texts = event.data.toStringList();
    const double frame = Langnage::currentLangnage();
    // Languages 1 and 2 share the first text, 3 takes the second and any other the third. With a
    // list of one text, language 3 gives index 1, which is past the end: a warning is logged and
    // the notice on show stays as it is.
    const int index = frame == 1 || frame == 2 ? 0 : frame == 3 ? 1 : 2;
    if (index >= texts.size()) {
        Logger::warn(QStringLiteral("公告缺少该语言的内容"), CLASS_NAME);
        return;
    }
    marquee->show(texts.at(index).trimmed());
    placeCornerItems();
}

void VideoMC::onMarqueeHide()
{
    placeCornerItems();
}

// Sets the height of the button and the countdown: below the notice while it is visible, else at
// the top margin. It reads the notice's current scale, so it has to run again after each change of
// scale, showing or hiding.
void VideoMC::placeCornerItems()
{
    if (!settingBtn)
        return;
    const qreal y = marquee && marquee->isVisible()
                        ? marquee->naturalSize().height() * marquee->scale() + kBelowNoticePx
                        : kTopPx;
    settingBtn->setY(y);
    if (timer_mc)
        timer_mc->setY(y);
}

void VideoMC::dispose()
{
    if (m_disposed)
        return;
    // Set first, so that handlers set off by the teardown below find the view disposed and return.
    m_disposed = true;
    dealer_mc->hide();
    timer_mc->stop();
    // A newer view may have taken the place already; only the view still registered clears it.
    if (s_instance == this)
        s_instance = nullptr;
    VideoSettingsTarget::uninstall(this);
    // An open question goes with the view that asked it; its answer acts on nothing.
    if (m_question) {
        // The pointer is copied because forgetQuestion() clears the member. The listeners go
        // before the close, so closing the box cannot be taken for an answer.
        rt::UIComponent* box = m_question;
        forgetQuestion();
        box->removeEventListeners(this);
        closeQuestion(box);
    }
    // The picture lets go of the stream before either is freed.
    video->attachNetStream(nullptr);
    drop(video);
    if (m_ns) {
        m_ns->release();
        m_ns.release()->deleteLater();
    }
    if (m_nc) {
        m_nc->manualClose();
        // Removed before the delayed delete, so that an event from the connection in the meantime
        // does not reach this view.
        m_nc->removeEventListeners(this);
        m_nc.release()->deleteLater();
    }
    // The dealer, the picture, the notice and the countdown are null from here on, which is why
    // the layout code tests them. The settings button stays as a child item and is used there
    // without a test.
    drop(dealer_mc);
    // The listener goes first, so that a hide during the notice's own dispose does not start a new
    // placement.
    marquee->removeEventListeners(this, MarqueeMc::ON_HIDE);
    marquee->dispose();
    drop(marquee);
    drop(timer_mc);
}

// The size stored in Param wins over the stage's own, and the view's width is the last resort
// while it is on no stage.
qreal VideoMC::stageWidth() const
{
    if (Param::stageWidth > 0)
        return Param::stageWidth;
    const rt::Stage* s = stage();
    return s ? s->stageWidth() : width();
}

qreal VideoMC::stageHeight() const
{
    if (Param::stageHeight > 0)
        return Param::stageHeight;
    const rt::Stage* s = stage();
    return s ? s->stageHeight() : height();
}

void VideoMC::measure()
{
    const qreal w = stageWidth();
    setMeasuredSize(w, measureHeightForWidth(w));
}

qreal VideoMC::measureHeightForWidth(qreal w) const
{
    return layoutFor(w, stageWidth(), stageHeight()).height;
}

void VideoMC::updateDisplayList(qreal w, qreal h)
{
    rt::UIComponent::updateDisplayList(w, h);
    // The band's height is worked out from the width and the stage's shape, the same way as in
    // measuring; the height handed in does not change it.
    const Layout layout = layoutFor(w, stageWidth(), stageHeight());
    m_bandWidth = w;
    m_bandHeight = layout.height;
    m_pictureBox = layout.picture;
    update();
    if (dealer_mc) {
        dealer_mc->setPos(layout.picture.topLeft());
        dealer_mc->setScaleX(layout.picture.width() / DealerArt::kSize.width());
        dealer_mc->setScaleY(layout.picture.height() / DealerArt::kSize.height());
    }
    if (video)
        fitPicture();
    // Has to come before placeCornerItems(), which multiplies the notice's height by this scale.
    if (marquee)
        marquee->setScale(stageWidth() / MarqueeMc::kWindowWidthPx);
    const QVariant styled = computedStyle().value(CORNER_SCALE);
    const qreal corner = styled.isValid() ? styled.toDouble() : 1.0;
    settingBtn->setScale(corner);
    placeCornerItems();
    // The natural width is multiplied by the scale to keep the right margin at any size: a button
    // 30 wide at scale 2 in a band of 320 starts at 260 less the margin.
    settingBtn->setX(w - settingBtn->naturalSize().width() * corner - kRightPx);
}

void VideoMC::fitPicture()
{
    // Inside the 4:3 box, at the stream's own shape (a 16:9 stream gets bars above and below).
    QRectF r = m_pictureBox;
    const int vw = m_frameSize.width();
    const int vh = m_frameSize.height();
    // Until a frame has given a size, the picture fills the whole box. After that the smaller
    // factor wins: a 1280 x 720 stream in a 320 x 240 box gets min(0.25, 0.333) = 0.25, so it is
    // 320 x 180 and, centred, starts 30 below the top.
    if (vw > 0 && vh > 0 && !r.isEmpty()) {
        const qreal k = std::min(r.width() / vw, r.height() / vh);
        const QSizeF size(vw * k, vh * k);
        r = QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    video->setPos(r.topLeft());
    video->setSize(r.width(), r.height());
}

void VideoMC::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Shows wherever the picture leaves the band uncovered, such as the sides of a 16:9 band
    // around the 4:3 box.
    painter->fillRect(QRectF(0, 0, m_bandWidth, m_bandHeight), Qt::black);
}
