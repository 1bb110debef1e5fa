#include "IOSExitWin.h"

#include "SymbolImage.h"

#include "utils/TextBinder.h"
#include "view/HomeIcon.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/StyleKeys.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kGapPx = 10;
constexpr qreal kPaddingPx = 10;
constexpr QRgb kWhite = 0xFFFFFF;
} // namespace

IOSExitWin::IOSExitWin() : PopWin(Layout::Horizontal)
{
    rt::Group* row = contentGroup();
    row->setGap(kGapPx);
    row->setPadding(kPaddingPx);
    row->setVerticalAlign(rt::Group::VAlign::Middle);
    m_before = new rt::Label;
    m_before->setObjectName(QStringLiteral("_IOSExitWin_Label1"));
    m_before->setStyle(QStringLiteral("color"), kWhite);
    TextBinder::bindText(m_before, QStringLiteral("msg100"));
    m_home = new SymbolImage;
    m_home->setObjectName(QStringLiteral("_IOSExitWin_BitmapImage1"));
    m_home->setSource([] { return new HomeIcon; });
    m_after = new rt::Label;
    m_after->setObjectName(QStringLiteral("_IOSExitWin_Label2"));
    m_after->setStyle(QStringLiteral("color"), kWhite);
    TextBinder::bindText(m_after, QStringLiteral("msg101"));
    row->addElement(m_before);
    row->addElement(m_home);
    row->addElement(m_after);
}

IOSExitWin::~IOSExitWin() = default;

void IOSExitWin::updateDisplayList(qreal w, qreal h)
{
    // The row keeps each text on one line while it fits. Where it does not (English at DPI 160
    // and 240), the texts wrap between their words: each gets at least its longest word, and
    // they share the rest of the free width by their lengths. Where even the two longest words
    // do not fit side by side (English on a narrow dense stage), both texts are drawn at one
    // smaller size, down to the least share of their own that every dialog's texts keep, before
    // a word is broken.
    const rt::Group* row = contentGroup();
    const qreal free = w - 2 * computedStyle().borderWeight - row->paddingLeft() - row->paddingRight() -
                       2 * row->gap() - m_home->preferredWidth();
    const rt::ComputedStyle& style = row->computedStyle();
    const int ownPx = int(style.fontSize);
    struct Widths
    {
        qreal text; // on one line
        qreal word; // the room its longest word needs
    };
    const auto widths = [](const rt::Label* label, int px) {
        QFont font = label->textDisplay()->font();
        font.setPixelSize(px);
        // A pixel of slack: the text engine measures a word a hair differently from the metrics.
        return Widths{std::ceil(QFontMetricsF(font).horizontalAdvance(label->text())),
                      std::ceil(rt::TextField::widestWord(label->text(), font)) + 1};
    };
    int px = ownPx;
    if (free > 0 && ownPx > 0) {
        const int least = rt::TextField::leastFontPx(ownPx, style.leastFontShare);
        while (px > least && widths(m_before, px).word + widths(m_after, px).word > free)
            --px;
    }
    const Widths before = widths(m_before, px);
    const Widths after = widths(m_after, px);
    qreal beforeMax = kDefaultMaxSize;
    qreal afterMax = kDefaultMaxSize;
    if (before.text + after.text > free && free > 0) {
        beforeMax = std::floor(free * before.text / (before.text + after.text));
        if (before.word + after.word <= free)
            beforeMax = std::clamp(beforeMax, before.word, free - after.word);
        afterMax = std::floor(free - beforeMax);
    }
    for (auto [label, max] : {std::pair{m_before, beforeMax}, std::pair{m_after, afterMax}}) {
        if (label->maxWidth() != max)
            label->setMaxWidth(max);
        if (px == m_shownPx)
            continue;
        if (px == ownPx) {
            label->clearStyle(rt::style::fontSize);
            label->clearStyle(rt::style::leastFontShare);
        } else {
            label->setStyle(rt::style::fontSize, px);
            // The row chose the size both texts share: neither shrinks below it on its own.
            label->setStyle(rt::style::leastFontShare, 1);
        }
    }
    m_shownPx = px;
    PopWin::updateDisplayList(w, h);
}

IOSExitWin* IOSExitWin::show()
{
    auto* win = new IOSExitWin;
    win->PopWin::show();
    return win;
}
