// Cost of a language change with many bound texts on screen, and of one lookup.

#include "sound/SoundFactory.h"
#include "utils/ResourceUtilImp.h"
#include "utils/TextBinder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_GetString(benchmark::State& state)
{
    ResourceUtilImp service;
    service.setLanguage(QStringLiteral("th"));
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(service.getString(QStringLiteral("msg") + QString::number(n)));
        // Cycles through msg0 to msg111, so the figure is an average over 112 keys and includes
        // building each key.
        n = (n + 1) % 112;
    }
    SoundFactory::reset();
}
BENCHMARK(BM_GetString);

void BM_LanguageChangeWithBoundTexts(benchmark::State& state)
{
    ResourceUtilImp service;
    ResourceUtil::setInstance(&service);
    std::vector<std::unique_ptr<QObject>> owners;
    // Sized before binding, because each callback writes to its own slot by index.
    std::vector<QString> texts(size_t(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<QObject>());
        // Keys repeat after 112: with 1000 texts, msg0 is bound nine times and msg111 eight times.
        TextBinder::bind(owners.back().get(), QStringLiteral("msg") + QString::number(i % 112),
                         [&texts, i](const QString& t) { texts[size_t(i)] = t; });
    }
    const QString codes[] = {QStringLiteral("zh"), QStringLiteral("tw"), QStringLiteral("en"),
                             QStringLiteral("th")};
    // Neighbouring codes differ, also from th back to zh, so each call after the first is a real
    // change.
    int c = 0;
    for (auto _ : state)
        service.setLanguage(codes[c++ % 4]);
    // The service is local, so the shared pointer to it is cleared before it goes.
    ResourceUtil::setInstance(nullptr);
    SoundFactory::reset();
}
BENCHMARK(BM_LanguageChangeWithBoundTexts)->Arg(100)->Arg(1000);

} // namespace
