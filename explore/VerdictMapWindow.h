#pragma once

#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "analysis/VerdictMap.h"
#include "analysis/VerdictMapPicture.h"
#include "base/Expected.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torvex {
class CTorvexDlg;
}

namespace torvex::explore {

class MapView;

// The verdict map of the form's case: two inputs, each over a range, coloured by the verdict
// of a Calculate at every point. It follows the form as it changes; a click on the map enters
// the point's two values into the form and calculates. The map is computed on a worker thread,
// so the window and the form stay responsive.
class VerdictMapWindow : public QWidget {
    Q_OBJECT
  public:
    // The dialog's map window, made and shown on first use; a child window of the dialog, so
    // it is closed with it and not blocked by its modal run.
    static VerdictMapWindow* ShowFor(CTorvexDlg& dialog);

    explicit VerdictMapWindow(CTorvexDlg& dialog);
    ~VerdictMapWindow() override;

    // ---- For tests and pictures --------------------------------------------------------------
    // Waits until the map of the latest request is shown.
    void WaitForMap();
    const analysis::VerdictMapPicture* Picture() const { return picture_.get(); }
    const std::optional<analysis::MapRequest>& ShownRequest() const { return shownRequest_; }
    MapView* View() const { return view_; }
    // Sets an axis (0 horizontal, 1 vertical) as a user would: input, ends and scale.
    void ChooseAxis(int axis, int field, const QString& from, const QString& to, bool log);
    // Writes the shown map to `path` as Export does (SVG for a ".svg" name, PNG otherwise), or
    // says why not (without a map, why there is none).
    Expected<void, QString> ExportTo(const QString& path) const;

  private:
    struct AxisControls {
        QComboBox* input;
        QLineEdit* from;
        QLineEdit* to;
        QCheckBox* log;
        bool rangeEdited = false;  // the user's range is kept until Default Ranges
    };

    QString Tr(int id) const;
    void BuildControls();
    void FollowForm();
    // No map, and `reason` instead.
    void ShowNoMap(const QString& reason);
    void FillAxis(AxisControls& axis, int wantedField, const std::vector<int>& fields);
    // The default range around the form's value of `field`.
    analysis::AxisRange DefaultRangeOf(int field) const;
    void ShowRange(AxisControls& axis, const analysis::AxisRange& range);
    void AxisInputChosen(int axis);
    void RangeEdited(int axis);
    void DefaultRanges();
    std::optional<analysis::MapRequest> RequestFromControls(QString& problem) const;
    void Recompute();
    void StartComputation(analysis::MapRequest request);
    void StopComputation();
    void MapComputed(unsigned generation, std::shared_ptr<analysis::VerdictMap> map);
    void CellClicked(std::size_t column, std::size_t row);
    void ExportPicture();

    CTorvexDlg& dialog_;
    analysis::MapRequest base_;  // the form's case and the axes' inputs last read
    bool haveCase_ = false;
    std::array<AxisControls, 2> axes_{};
    QLabel* status_ = nullptr;
    QPushButton* export_ = nullptr;
    MapView* view_ = nullptr;

    std::optional<analysis::MapRequest> computing_;
    std::optional<analysis::MapRequest> shownRequest_;
    std::unique_ptr<analysis::VerdictMapPicture> picture_;
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    unsigned generation_ = 0;
    bool pending_ = false;  // a map is being computed for the latest request
    std::array<int, 2> fields_{-1, -1};
};

// Opens the dialog's map window from its Tools menu command.
void ConnectVerdictMapCommand(CTorvexDlg& dialog);

}  // namespace torvex::explore
