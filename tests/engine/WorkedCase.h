#pragma once

#include "engine/Calculate.h"
#include "engine/SizingCase.h"

// The worked base case and the Japanese verdict messages, shared by the engine and case file
// tests and by the benchmarks, so that every one of them sizes the same case.
namespace torvex::testing_cases {

// The verdict messages of the Japanese string table; inputs are named by their controls.
inline VerdictMessages JapaneseMessages() {
    return {"使用不可：　負荷イナーシャを小さくしてください\r\n",
            "使用不可：　最高速度を下げてください\r\n",
            "使用不可：　負荷トルクを小さくしてください\r\n",
            "使用可能",
            "要確認：　トルクに余裕がありません\r\n",
            "使用不可：　「%1」の値を確認してください\r\n",
            "使用不可：　計算結果が数値になりません。入力を確認してください\r\n",
            "」、「",
            {}};
}

// KX10-S1, belt horizontal, no reducer, application motion: a 1 kg table on a 20 mm pulley,
// 0.1 kg belt, pulleys of 0.05 kg·cm², 1000 mm/s² to 100 mm/s over 100 mm.
inline SizingCase WorkedBaseCase() {
    // One-character literals as strings: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // std::string::operator=(const char*) with them.
    using namespace std::string_literals;
    SizingCase f;
    f.motorModel = 0;
    f.mechanism = 0;
    f.loadWeight = "1"s;
    f.frictionMode = 0;
    f.friction = "0"s;
    f.mechField3 = "0.1";
    f.mechMassMode = 0;
    f.mechField4 = "0.05";
    f.mechField5 = "20";
    f.extForce = "0"s;
    f.speed = "100";
    f.speedUnit = 0;
    f.accelMode = 0;
    f.accel = "1000";
    f.accelUnit = 0;
    f.distance = "100";
    f.distanceUnit = 0;
    return f;
}

}  // namespace torvex::testing_cases
