// The mixer behind the sound output: what it hands the audio system is the sum of
// the sounds that play, held to the sample range, continued exactly from one
// request to the next; a restart begins again and only the latest start reports
// its end; a stopped sound is gone at once; a sound the audio system could not
// take in time (it stalled) is dropped, and one under way ends, not played late.

#include "runtime/media/PcmMixer.h"

#include <QtGlobal>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using rt::PcmMixer;

constexpr qint64 kMs = 1000000;

PcmMixer::Samples samples(std::vector<qint16> values)
{
    return std::make_shared<const std::vector<qint16>>(std::move(values));
}

class PcmMixerTest : public ::testing::Test
{
protected:
    std::vector<qint16> mix(size_t count)
    {
        std::vector<qint16> out(count, qint16(12345)); // whatever the buffer held before
        mixer.mix(out.data(), count);
        return out;
    }

    qint64 now = 0;
    std::vector<std::pair<quint64, quint64>> ended;
    PcmMixer mixer{[this](quint64 voice, quint64 start) { ended.emplace_back(voice, start); },
                   [this] { return now; }};
};

TEST_F(PcmMixerTest, SoundsAreSummedHeldToTheRangeAndContinuedAcrossRequests)
{
    EXPECT_EQ(mix(3), (std::vector<qint16>{0, 0, 0})) << "silence where nothing plays";

    mixer.start(1, samples({100, 200, 30000, -30000, 5, 6}));
    mixer.start(2, samples({1, 2, 10000, -10000}));
    EXPECT_EQ(mix(4), (std::vector<qint16>{101, 202, 32767, -32768}));
    EXPECT_EQ(ended, (std::vector<std::pair<quint64, quint64>>{{2, 2}}));
    EXPECT_EQ(mix(4), (std::vector<qint16>{5, 6, 0, 0}));
    EXPECT_EQ(ended, (std::vector<std::pair<quint64, quint64>>{{2, 2}, {1, 1}}));
    EXPECT_EQ(mixer.playing(), 0);
}

TEST_F(PcmMixerTest, ARestartBeginsAgainAndOnlyTheLatestStartReportsItsEnd)
{
    const quint64 first = mixer.start(7, samples({1, 2, 3, 4}));
    EXPECT_EQ(mix(2), (std::vector<qint16>{1, 2}));
    const quint64 second = mixer.start(7, samples({1, 2, 3, 4}));
    EXPECT_NE(first, second);
    EXPECT_EQ(mix(5), (std::vector<qint16>{1, 2, 3, 4, 0}));
    EXPECT_EQ(ended, (std::vector<std::pair<quint64, quint64>>{{7, second}}));
}

TEST_F(PcmMixerTest, AStoppedSoundIsGoneAtOnceAndReportsNoEnd)
{
    mixer.start(1, samples({10, 10, 10, 10}));
    mixer.start(2, samples({1, 1, 1, 1}));
    EXPECT_EQ(mix(2), (std::vector<qint16>{11, 11}));
    mixer.stop(1);
    EXPECT_EQ(mix(4), (std::vector<qint16>{1, 1, 0, 0}));
    EXPECT_EQ(ended, (std::vector<std::pair<quint64, quint64>>{{2, 2}}));
}

TEST_F(PcmMixerTest, ASoundTheAudioSystemDidNotTakeInTimeIsDroppedNotPlayedLate)
{
    const struct
    {
        const char* name;
        qint64 waited;
        std::vector<qint16> heard;
    } cases[] = {
        {"taken at once", 0, {5, 5}},
        {"taken just in time", PcmMixer::kStaleMs * kMs, {5, 5}},
        {"taken after a stall", PcmMixer::kStaleMs * kMs + 1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ended.clear();
        const quint64 start = mixer.start(3, samples({5, 5, 5}));
        now += c.waited;
        EXPECT_EQ(mix(2), c.heard);
        if (c.heard.front() == 0) {
            EXPECT_EQ(ended, (std::vector<std::pair<quint64, quint64>>{{3, start}})) << "dropped is ended";
        }
        mixer.stop(3);
    }
}

TEST_F(PcmMixerTest, ASoundUnderWayEndsWhenTheAudioSystemTookNoSamplesForTooLong)
{
    const struct
    {
        const char* name;
        qint64 gap; // between two requests
        std::vector<qint16> next;
        bool underWayEnded;
    } cases[] = {
        {"requests keep coming", 10 * kMs, {12, 5}, false},
        {"a pause just short of stale", PcmMixer::kStaleMs * kMs, {12, 5}, false},
        {"the audio system stalled", PcmMixer::kStaleMs * kMs + 1, {7, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ended.clear();
        const quint64 underWay = mixer.start(3, samples({5, 5, 5, 5, 5, 5}));
        EXPECT_EQ(mix(2), (std::vector<qint16>{5, 5}));
        now += c.gap;
        // A sound started during the pause has its own time, and begins.
        const quint64 fresh = mixer.start(4, samples({7}));
        EXPECT_EQ(mix(2), c.next);
        std::vector<std::pair<quint64, quint64>> expected{{4, fresh}};
        if (c.underWayEnded)
            expected.insert(expected.begin(), {3, underWay});
        EXPECT_EQ(ended, expected) << "the rest is not played late, and is reported ended";
        mixer.stop(3);
        EXPECT_EQ(mixer.playing(), 0);
    }
}

TEST_F(PcmMixerTest, SilenceIsTimedFromTheEndOfTheLastSound)
{
    now += 40 * kMs;
    EXPECT_EQ(mixer.silentNs(), 40 * kMs) << "silent since it was made";
    mixer.start(1, samples({1, 1, 1}));
    mixer.start(2, samples({1}));
    now += 5 * kMs;
    EXPECT_EQ(mixer.silentNs(), 0);
    mix(2);
    EXPECT_EQ(mixer.silentNs(), 0) << "one sound still plays";
    mix(2);
    now += 7 * kMs;
    EXPECT_EQ(mixer.silentNs(), 7 * kMs) << "from the request that played the last sound out";
    mixer.start(1, samples({1, 1, 1}));
    EXPECT_EQ(mixer.silentNs(), 0);
    now += 3 * kMs;
    mixer.stop(1);
    now += 2 * kMs;
    EXPECT_EQ(mixer.silentNs(), 2 * kMs) << "from the stop";
}

TEST_F(PcmMixerTest, TheFirstSampleOfEachStartIsReportedWithItsWait)
{
    std::vector<std::pair<quint64, qint64>> firsts;
    mixer.setFirstSampleHook([&](quint64 voice, qint64 waited) { firsts.emplace_back(voice, waited); });
    mixer.start(4, samples({1, 2, 3}));
    now += 12 * kMs;
    mix(2);
    mix(2);
    mixer.start(4, samples({1, 2, 3}));
    now += 3 * kMs;
    mix(1);
    EXPECT_EQ(firsts, (std::vector<std::pair<quint64, qint64>>{{4, 12 * kMs}, {4, 3 * kMs}}));
}

} // namespace
