// Decoding a start-up configuration body of many distinct short names ("0=&1=&...",
// names in base 36), as a hostile or broken web service could send under the
// loader's 4 MiB body cap. The argument is the number of names; reported: the time
// of one decode and the body size.

#include "runtime/net/URLVariables.h"

#include <benchmark/benchmark.h>

namespace {

QString manyKeys(int count)
{
    QString body;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            body += QLatin1Char('&');
        body += QString::number(i, 36) + QLatin1Char('=');
    }
    return body;
}

void BM_URLVariablesDecodeManyKeys(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString body = manyKeys(count);
    for (auto _ : state) {
        rt::URLVariables vars;
        if (!vars.decode(body) || vars.size() != count) {
            state.SkipWithError("the body was not decoded");
            break;
        }
    }
    state.counters["body_MiB"] = double(body.toUtf8().size()) / (1024 * 1024);
}
BENCHMARK(BM_URLVariablesDecodeManyKeys)->Arg(10000)->Arg(100000)->Arg(650000)->Unit(benchmark::kMillisecond);

} // namespace
