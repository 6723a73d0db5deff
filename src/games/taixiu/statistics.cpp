/*
 * Fills the statistics page from one list of rounds, newest first, which UpdateThongKe replaces as
 * a whole. A tap on the panel's button opens the page with both views hidden and requests the
 * list; Draw then shows either the charts or the road and beads, as showsRoad_ says. The
 * constructor builds the chart points and road cells once, and each drawing reuses them.
 */
#include "games/taixiu/statistics.h"

#include <fmt/core.h>

#include "core/messages/packet_handler.h"
#include "platform/scene/shapes.h"
#include "platform/widgets/check_box.h"
#include "ui/widgets/tap.h"

using platform::Color;
using platform::Node;
using platform::Widget;
using taixiu::IsTai;
using taixiu::Sum;

namespace {

constexpr Color kYellow{255, 255, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kMagenta{255, 0, 255};
constexpr Color kRed{255, 0, 0};

constexpr int kChartPoints = 26;
constexpr int kBeads = 100;
constexpr float kPitch = 32;
constexpr float kLineWidth = 2;
constexpr platform::Vec2 kFirstRoadCell{17, 144};

// Spreads the sums 3 to 18 over sixteen heights: 3 lies at 2, 11 at 8 * 10.8 + 2 = 88.4, and 18 at
// 164.
float SumHeight(long long sum) {
    constexpr int kLowestSum = 3;
    constexpr int kSums = 16;
    constexpr float kStep = 10.8F;
    constexpr float kBottom = 2;
    return static_cast<float>((sum - kLowestSum) % kSums) * kStep + kBottom;
}

// Faces 1 to 6 lie at 1, 33 and so on up to 161; a value that is no face is drawn like a 1.
float DieHeight(int die) {
    return kPitch * static_cast<float>(taixiu::IsFace(die) ? die - 1 : 0) + 1;
}

Node& AddCopy(Node& parent, const Node& model, std::string name) {
    const platform::NodePtr copy = model.Clone();
    copy->SetName(std::move(name));
    parent.Attach(copy);
    return *copy;
}

void ShowSide(Node& mark, long long sum) {
    mark.SetVisible(true);
    mark.Get("Img_0").SetVisible(IsTai(sum));
    mark.Get("Img_1").SetVisible(!IsTai(sum));
}

// Tài marks are dark, and Xỉu marks light.
void ShowSideAndSum(Node& mark, long long sum) {
    ShowSide(mark, sum);
    SetLabel(mark, "Text", std::to_string(sum));
    mark.Get("Text").SetColor(IsTai(sum) ? platform::kWhite : platform::kBlack);
}

// Counts only the marks that a view draws, so the counters match the picture and not the whole
// list.
struct Tally {
    void Add(long long sum) { ++(IsTai(sum) ? tai : xiu); }
    void Show(Node& taiCounter, Node& xiuCounter) const {
        SetLabel(taiCounter, "Text", std::to_string(tai));
        SetLabel(xiuCounter, "Text", std::to_string(xiu));
    }

    int tai = 0;
    int xiu = 0;
};

}  // namespace

// MakeChart already looks nodes up in chartView_ while the members are being initialised, so
// chartView_ must stay declared before the charts.
CGrTaiXiuStatistics::CGrTaiXiuStatistics(Node& window, Node& panel)
    : page_(window.Get("Image_thongke")),
      chartView_(page_.Root().Get("Panel_1")),
      roadView_(page_.Root().Get("Panel_2")),
      sumChart_(MakeChart("PanelTK_Tong", "CheckBox_1", nullptr, kYellow)),
      dieCharts_{MakeChart("PanelTK_XucXac1", "CheckBox_1_0", "PanelCheck1", kGreen),
                 MakeChart("PanelTK_XucXac2", "CheckBox_1_1", "PanelCheck2", kMagenta),
                 MakeChart("PanelTK_XucXac3", "CheckBox_1_2", "PanelCheck3", kRed)} {
    MakeRoad();
    OnTap(panel.Get<Widget>("Button_1"), [this] { OnBtnTaiXiuThongKeClick(); });
    for (const char* arrow : {"Button_10", "Button_10_0"}) {
        OnTap(page_.Root().Get<Widget>(arrow), [this] {
            showsRoad_ = !showsRoad_;
            Draw();
        });
    }
}

CGrTaiXiuStatistics::Chart CGrTaiXiuStatistics::MakeChart(const char* name, const char* boxName,
                                                          const char* labelName, Color color) {
    Node& root = chartView_.Get(name);
    auto& box = chartView_.Get<platform::CheckBox>(boxName);
    // This handler only copies the box's state to the chart, while the label's handler below must
    // first flip the box itself.
    OnTap(box, [&root, &box] { root.SetVisible(box.IsChecked()); });
    if (labelName) {
        OnTap(chartView_.Get<Widget>(labelName), [&root, &box] {
            box.SetChecked(!box.IsChecked());
            root.SetVisible(box.IsChecked());
        });
    }

    // The layout holds the first point; the other 25 are copies set 32 apart, so the last lies at
    // x = 801.
    Node& area = root.Get("Panel_1");
    std::vector<Node*> points{&area.Get("Img_0")};
    for (int index = 1; index < kChartPoints; ++index) {
        points.push_back(&AddCopy(area, *points.front(), fmt::format("Img_{}", index)));
        points.back()->SetX(kPitch * static_cast<float>(index) + 1);
    }
    return {root, box, root.Get("Panel_0").Add<platform::Lines>(), color, std::move(points)};
}

// Cells are stored column by column, five to a column, and UpdateThongKeTK1 relies on that order
// to find them. Column 2, row 3 is cell 13, at (17 + 64, 144 - 96) = (81, 48).
void CGrTaiXiuStatistics::MakeRoad() {
    const Node& model = roadView_.Get("Img_0");
    Node& grid = roadView_.Get("BgTK_Tong");
    for (int column = 0; column < taixiu::kRoadColumns; ++column) {
        for (int row = 0; row < taixiu::kRoadRows; ++row) {
            Node& cell = AddCopy(grid, model, fmt::format("Img_0_{}", roadCells_.size()));
            cell.SetPosition(kFirstRoadCell +
                             platform::Vec2{static_cast<float>(column), static_cast<float>(-row)} * kPitch);
            roadCells_.push_back(&cell);
        }
    }
}

// The title and both views stay blank until Draw runs, so rounds from an earlier visit do not pass
// for current ones.
void CGrTaiXiuStatistics::OnBtnTaiXiuThongKeClick() {
    page_.Open();
    SetLabel(page_.Root(), "Text_1", "");
    chartView_.SetVisible(false);
    roadView_.SetVisible(false);
    CPacketHandler::Inst().RequestTaiXiuTK();
}

void CGrTaiXiuStatistics::UpdateThongKe(std::vector<taixiu::PastRound> newestFirst) {
    rounds_ = std::move(newestFirst);
    Draw();
}

// Fills only the view on show; the arrows call Draw again after switching, so the other one is
// filled when its turn comes.
void CGrTaiXiuStatistics::Draw() {
    SetLabel(page_.Root(), "Text_1", showsRoad_ ? "SOI CẦU" : "THỐNG KÊ");
    chartView_.SetVisible(!showsRoad_);
    roadView_.SetVisible(showsRoad_);
    if (showsRoad_) {
        UpdateThongKeTK1();
        UpdateThongKeTK2();
    } else {
        DrawLatest();
        DrawCharts();
    }
}

void CGrTaiXiuStatistics::DrawLatest() {
    for (const char* label : {"Text_9", "Text_9_0"}) SetLabel(chartView_, label, "");
    if (rounds_.empty()) return;
    const auto& [round, dice] = rounds_.front();
    SetLabel(chartView_, "Text_9", fmt::format("Phiên gần nhất(#{})", round));
    SetLabel(chartView_, "Text_9_0",
             fmt::format("{} {}({} + {} + {})", IsTai(Sum(dice)) ? "Tài" : "Xỉu", Sum(dice), dice[0], dice[1],
                         dice[2]));
}

void CGrTaiXiuStatistics::DrawCharts() {
    DrawChart(sumChart_, [](Node& point, const taixiu::Dice& dice) {
        ShowSideAndSum(point, Sum(dice));
        point.SetY(SumHeight(Sum(dice)));
    });
    for (size_t die = 0; die < dieCharts_.size(); ++die)
        DrawChart(dieCharts_[die],
                  [die](Node& point, const taixiu::Dice& dice) { point.SetY(DieHeight(dice[die])); });
}

// With too few rounds the chart begins further to the right.
void CGrTaiXiuStatistics::DrawChart(const Chart& chart, const PointPlacer& place) {
    // Each drawing switches the chart back on, even if its box had been unticked.
    chart.root.SetVisible(true);
    chart.box.SetChecked(true);
    chart.lines.Clear();
    const Node* newer = nullptr;
    for (int age = 0; age < kChartPoints; ++age) {
        // Ages count back from the newest round: with 10 rounds, points 25 down to 16 are used and
        // 0 to 15 are hidden.
        Node& point = *chart.points[kChartPoints - 1 - age];
        point.SetVisible(age < std::ssize(rounds_));
        if (!point.IsVisible()) continue;
        // The point must be placed before the line is added, since the line starts at its
        // position.
        place(point, rounds_[age].dice);
        if (newer) chart.lines.AddLine(point.Position(), newer->Position(), kLineWidth, chart.color);
        newer = &point;
    }
}

void CGrTaiXiuStatistics::UpdateThongKeTK1() {
    std::vector<long long> sums;
    sums.reserve(rounds_.size());
    for (const taixiu::PastRound& round : rounds_) sums.push_back(Sum(round.dice));

    // LayRoad returns marks for taken cells only, so what the last drawing left must be hidden
    // first.
    for (Node* cell : roadCells_) cell->SetVisible(false);
    Tally tally;
    for (const taixiu::RoadMark& mark : taixiu::LayRoad(sums)) {
        ShowSideAndSum(*roadCells_[mark.column * taixiu::kRoadRows + mark.row], mark.sum);
        tally.Add(mark.sum);
    }
    tally.Show(roadView_.Get("Sprite_59"), roadView_.Get("Sprite_59_0"));
}

void CGrTaiXiuStatistics::UpdateThongKeTK2() {
    const Node& grid = roadView_.Get("BgTK_Dice");
    Tally tally;
    for (int age = 0; age < kBeads; ++age) {
        // Bead 99 is the newest round; rounds beyond the newest 100 are neither drawn nor counted.
        Node& bead = grid.Get(fmt::format("Img_{}", kBeads - 1 - age));
        bead.SetVisible(false);
        if (age >= std::ssize(rounds_)) continue;
        ShowSide(bead, Sum(rounds_[age].dice));
        tally.Add(Sum(rounds_[age].dice));
    }
    tally.Show(roadView_.Get("Sprite_59_1"), roadView_.Get("Sprite_59_0_0"));
}
