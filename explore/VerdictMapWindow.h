#pragma once

#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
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
class FieldMark;
class MapView;

// The verdict map of the form's case: two inputs, each over a range, coloured by the verdict
// of a Calculate at every point. It follows the form as it changes while it is shown; a click on
// the map (or Enter on the keyboard's cell) enters the point's two values into the form and
// calculates. A range the map's range rule refuses is named in the status and marked at its
// ends, and the last map stays, greyed. A range typed for an input is dropped for the default
// when the input's unit changes. The map is computed on a worker thread, so the window and the
// form stay responsive.
class VerdictMapWindow : public QWidget {
    Q_OBJECT
  public:
    explicit VerdictMapWindow(CTorvexDlg& dialog);
    ~VerdictMapWindow() override;

    // ---- For tests and pictures --------------------------------------------------------------
    // Waits until the map of the latest request is shown.
    void WaitForMap();
    const VerdictMapPicture* Picture() const { return m_picture.get(); }
    const std::optional<MapRequest>& ShownRequest() const { return m_shownRequest; }
    // The request whose map is being computed; nothing once it is shown or given up.
    std::optional<MapRequest> PendingRequest() const {
        return m_pending ? m_computing : std::nullopt;
    }
    MapView* View() const { return m_view; }
    // Sets an axis (0 horizontal, 1 vertical) as a user would: input, ends and scale.
    void ChooseAxis(int axis, int field, const QString& from, const QString& to, bool log);

    // What the user chose of an axis: its input, and its range when it is the user's own.
    struct AxisChoice {
        int field = -1;
        std::optional<std::array<QString, 2>> range;  // none: the default range
        bool log = false;
    };
    std::array<AxisChoice, 2> AxisChoices() const;
    // Chooses both axes as a map window of another language had them.
    void UseAxisChoices(const std::array<AxisChoice, 2>& choices);
    // The mark of a range end (axis 0 or 1; end 0 from, 1 to) when it shows why the range is
    // refused; nothing when the end is not marked.
    const FieldMark* RangeMark(int axis, int end) const;
    // Writes the shown map to `path` as Export does (SVG for a ".svg" name, PNG otherwise), or
    // says why not (without a map or with a stale one, why).
    Expected<void, QString> ExportTo(const QString& path) const;

  protected:
    // The map follows the form only while the window is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct AxisControls {
        QComboBox* input;
        QLineEdit* from;
        QLineEdit* to;
        QCheckBox* log;
        bool rangeEdited = false;           // the user's range is kept until Default Ranges
        std::string unit;                   // the input's unit the range was shown for
        std::array<FieldMark*, 2> marks{};  // of the two ends, made when first needed
        std::array<QString, 2> reasons;     // why each end is marked; empty: not marked
    };

    // A range the rule refuses: its axis, why, and which ends are at fault.
    struct RangeRefusal {
        std::size_t axis;
        QString reason;
        bool from;
        bool to;
    };

    QString Tr(int id) const;
    void BuildControls();
    void FollowForm();
    // No map, and `reason` instead.
    void ShowNoMap(const QString& reason);
    void FillAxis(AxisControls& axis, int wantedField, const std::vector<int>& fields);
    // The default range of axis `axis` (0 horizontal, 1 vertical) for the axes' inputs: around
    // the form's values, widened until the map holds two verdicts.
    AxisRange DefaultRangeOf(std::size_t axis) const;
    void ShowRange(AxisControls& axis, const AxisRange& range);
    void AxisInputChosen(int axis);
    void RangeEdited(int axis);
    void DefaultRanges();
    // The request the controls describe, or why a range of theirs is refused.
    Expected<MapRequest, RangeRefusal> RequestFromControls() const;
    // Marks the ends of a refused range (none for nothing) and greys the map shown.
    void ShowRefusal(const std::optional<RangeRefusal>& refusal);
    void ShowRangeMarks();
    QString CellTip(std::size_t column, std::size_t row) const;
    void Recompute();
    void StartComputation(MapRequest request);
    void StopComputation();
    void MapComputed(unsigned generation, std::shared_ptr<VerdictMap> map);
    void CellClicked(std::size_t column, std::size_t row);
    void ExportPicture();

    CTorvexDlg& m_dialog;
    int m_subscription = 0;  // to the case model
    MapRequest m_base;       // the form's case and the axes' inputs last read
    bool m_haveCase = false;
    std::array<AxisControls, 2> m_axes{};
    QLabel* m_status = nullptr;
    QPushButton* m_export = nullptr;
    MapView* m_view = nullptr;

    std::optional<MapRequest> m_computing;
    std::optional<MapRequest> m_shownRequest;
    std::unique_ptr<VerdictMapPicture> m_picture;
    std::thread m_worker;
    std::atomic<bool> m_cancelled{false};
    unsigned m_generation = 0;
    bool m_pending = false;  // a map is being computed for the latest request
    std::array<int, 2> m_fields{-1, -1};
};

}  // namespace torvex
