// The statistics page of Tài Xỉu. One view charts the sum and each die of the last rounds; the other ("soi
// cầu") lays the results out as a road and as a grid of beads.
#pragma once

#include <vector>

#include "games/shared/page.h"
#include "games/taixiu/records.h"
#include "platform/scene/geometry.h"

namespace platform {
class CheckBox;
class Lines;
}  // namespace platform

class CGrTaiXiuStatistics {
public:
    CGrTaiXiuStatistics(platform::Node& window, platform::Node& panel);
    CGrTaiXiuStatistics(const CGrTaiXiuStatistics&) = delete;
    CGrTaiXiuStatistics& operator=(const CGrTaiXiuStatistics&) = delete;

    void UpdateThongKe(std::vector<taixiu::PastRound> newestFirst);

private:
    struct Chart {
        platform::Node& root;
        platform::CheckBox& box;
        platform::Lines& lines;
        platform::Color color;
        std::vector<platform::Node*> points;  // the newest round is the last
    };
    using PointPlacer = std::function<void(platform::Node& point, const taixiu::Dice& dice)>;

    Chart MakeChart(const char* name, const char* boxName, const char* labelName, platform::Color color);
    void MakeRoad();
    void OnBtnTaiXiuThongKeClick();
    void Draw();
    void DrawLatest();
    void DrawChart(const Chart& chart, const PointPlacer& place);
    void DrawCharts();
    void UpdateThongKeTK1();  // the road
    void UpdateThongKeTK2();  // the beads

    CGrPage page_;
    platform::Node& chartView_;
    platform::Node& roadView_;
    Chart sumChart_;
    std::array<Chart, 3> dieCharts_;
    std::vector<platform::Node*> roadCells_;

    std::vector<taixiu::PastRound> rounds_;
    bool showsRoad_ = false;
};
