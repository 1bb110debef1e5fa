/*
 * Adds the bet flag rule to the shared clear answer: the base class decodes and dispatches, and
 * this hook runs between the two, so listeners find the flag already updated.
 */
#include "ClearAllBetResultHandler.h"

#include "Param.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "vos/ClearBetResultData.h"

void ClearAllBetResultHandler::onResult(const ClearBetResultData& result)
{
    if (result.accepted())
        Param::hasBet = false;
    Logger::debug([&] { return QStringLiteral("清分结果：") + numberText(result.ret); });
    Logger::debug([&] { return QStringLiteral("余额:") + numberText(result.balance); });
}
