/*
 * Builds the configuration from XML text and looks up stream addresses by line, quality and
 * camera. The four element lists are parallel: quality and camera choose the list, the line is the
 * position in it. The tests then cover a line past the end, no configuration, lists of unequal
 * length and nested elements.
 */
#include "vos/VideoConfig.h"

#include "support/LogCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomDocument parse(const QString& xml)
{
    QDomDocument doc;
    // ASSERT_TRUE would not compile here, since its bare return does not fit a function that
    // returns a value.
    EXPECT_TRUE(doc.setContent(xml));
    return doc;
}

const char* kTwoLines = R"(<root><vdeioConfig>
  <video url="rtmp://h/live/a0"/><video url="rtmp://h/live/a1"/>
  <video2 url="rtmp://h/live/b0"/><video2 url="rtmp://h/live/b1"/>
  <videoL1 url="rtmp://h/live/c0"/><videoL1 url="rtmp://h/live/c1"/>
  <videoL2 url="rtmp://h/live/d0"/><videoL2 url="rtmp://h/live/d1"/>
</vdeioConfig></root>)";

TEST(VideoConfig, LooksUpByLineQualityAndCamera)
{
    VideoConfig cfg(parse(kTwoLines));
    EXPECT_EQ(cfg.getLineSize(), 2);
    // A camera above 0 takes the second list of its quality, so 7 acts like 1, while 0 and -3 take
    // the first.
    const struct
    {
        double line;
        bool hq;
        double camera;
        const char* url;
    } cases[] = {
        {1, false, 0, "rtmp://h/live/c1"}, {0, true, 1, "rtmp://h/live/b0"}, {0, true, 7, "rtmp://h/live/b0"},
        {1, false, -3, "rtmp://h/live/c1"}, {1, false, 1, "rtmp://h/live/d1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cfg.getVideoURLs(c.line, c.hq, c.camera), c.url) << c.line << c.hq << c.camera;
}

TEST(VideoConfig, LineBeyondTheEndIsClampedWithAnError)
{
    LogCapture log;
    VideoConfig cfg(parse(kTwoLines));
    // With two lines, 5 becomes 1, and the logged index is the clamped one.
    EXPECT_EQ(cfg.getVideoURLs(5, true, 0), "rtmp://h/live/a1");
    EXPECT_EQ(cfg.selectedLineIndex, 1);
    EXPECT_EQ(cfg.selectedQualityIndex, 0);
    EXPECT_EQ(log.lines, (QStringList{QString::fromUtf8("[error]-[视讯线路索引超出长度:1]")}));
}

TEST(VideoConfig, MissingConfigurationGivesAnEmptyTable)
{
    VideoConfig cfg(parse("<root><other/></root>"));
    EXPECT_EQ(cfg.getLineSize(), 0);
    // No line at all: nothing to return, and nothing read out of bounds.
    EXPECT_TRUE(cfg.getVideoURLs(0, true, 0).isNull());
    // isNull is stricter than comparing with "", which an empty but non-null string would also
    // pass.
    EXPECT_TRUE(cfg.getVideoURLs(-1, true, 0).isNull());
}

TEST(VideoConfig, ShortSecondaryListsLeaveEmptyUrlsWithAWarning)
{
    LogCapture log;
    VideoConfig cfg(parse(R"(<root><vdeioConfig>
      <video url="v0"/><video url="v1"/><video2 url="w0"/><videoL1 url="l0"/><videoL1 url="l1"/>
    </vdeioConfig></root>)"));
    // The two video entries set the line count, although video2 has one entry and videoL2 none.
    ASSERT_EQ(cfg.getLineSize(), 2);
    EXPECT_EQ(cfg.getVideoURLs(1, true, 0), "v1");
    EXPECT_EQ(cfg.getVideoURLs(1, true, 1), "");
    EXPECT_EQ(cfg.getVideoURLs(1, false, 0), "l1");
    EXPECT_EQ(cfg.getVideoURLs(0, false, 1), "");
    EXPECT_TRUE(log.contains("[warn]"));
}

TEST(VideoConfig, UrlsOfNestedElementsAreJoined)
{
    VideoConfig cfg(parse(R"(<root><vdeioConfig><video url="a"><x url="b"/></video><video2/><videoL1/><videoL2/></vdeioConfig></root>)"));
    EXPECT_EQ(cfg.getVideoURLs(0, true, 0), "ab");
}

} // namespace
