// The table configuration loader's handling of an answer, from "complete" to the
// outcome: a real configuration, and hostile documents nested deeper and deeper
// (the argument is the nesting depth). The answer is put in the loader's data and
// its completion raised directly, so the figures hold the parse alone.

#include "Param.h"
#include "net/ConfigLoader.h"
#include "utils/Logger.h"

#include "runtime/core/Event.h"

#include <benchmark/benchmark.h>

namespace {

const QString kRealConfig = QStringLiteral(R"(<?xml version="1.0"?>
<config>
  <serverConfig>
    <serverSocket address="10.0.0.1" port="9001"/>
    <hallSocket address="10.0.0.2" port="9002"/>
  </serverConfig>
  <gameConfig game_id="Vrell" server_id="S1" desk_id="D01"/>
  <vdeioConfig>
    <video url="rtmp://v/live/A-1-hq-1"/><video2 url="rtmp://v/live/A-1-hq-2"/>
    <videoL1 url="rtmp://v/live/A-1-lq-1"/><videoL2 url="rtmp://v/live/A-1-lq-2"/>
    <video url="rtmp://v/live/A-2-hq-1"/><video2 url="rtmp://v/live/A-2-hq-2"/>
    <videoL1 url="rtmp://v/live/A-2-lq-1"/><videoL2 url="rtmp://v/live/A-2-lq-2"/>
  </vdeioConfig>
</config>)");

QString nested(int depth)
{
    QString text;
    text.reserve(depth * 7);
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<a>");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</a>");
    return text;
}

// Runs the loader's completion on text; returns whether it was refused.
bool refused(const QString& text)
{
    ConfigLoader loader;
    bool failed = false;
    QObject owner;
    loader.addEventListener(rt::URLLoader::IO_ERROR, &owner, [&failed](rt::Event&) { failed = true; });
    loader.data = text;
    rt::Event complete(rt::URLLoader::COMPLETE);
    loader.dispatchEvent(complete);
    return failed;
}

void run(benchmark::State& state, const QString& text, bool expectRefused)
{
    Logger::setSink([](const QString&) {});
    for (auto _ : state) {
        if (refused(text) != expectRefused) {
            state.SkipWithError("unexpected outcome");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
    Logger::setSink({});
    Param::videocfg.reset();
}

void BM_ConfigLoaderRealConfig(benchmark::State& state)
{
    run(state, kRealConfig, false);
}
BENCHMARK(BM_ConfigLoaderRealConfig)->Unit(benchmark::kMicrosecond);

void BM_ConfigLoaderNested(benchmark::State& state)
{
    run(state, nested(int(state.range(0))), true);
}
BENCHMARK(BM_ConfigLoaderNested)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

} // namespace
