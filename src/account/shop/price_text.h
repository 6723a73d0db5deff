#pragma once

#include <string>

#include "account/shop/shop_rules.h"
#include "core/common/common.h"
#include "core/state/global.h"

// One of the shop's fixed amounts at the server's display ratio, as in "25.000 Xu".
inline std::string PriceText(double amount) {
    return CCommon::GoldFormat(AtRatio(amount, CGlobal::Inst().displayRatio)) + " Xu";
}
