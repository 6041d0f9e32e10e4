#pragma once

#include "data/DatasetData.h"
#include "data/DisplaySettings.h"
#include "link/Connection.h"
#include "remote/LiveHistory.h"
#include "remote/SpectrumState.h"

#include <memory>

namespace zev {

// A part of the history graphs' time axis chosen in the view options.
struct HistoryZoom {
    bool set = false;
    double min = 0.0;
    double max = 0.0;
};

// The one object that holds what the remote-mode view displays: nothing, a
// stored dataset or the live dataset, with its display settings, the live
// history, the start counter and the spectrum marker and zoom. The view and
// its pages only read it; the live cycle and the database bar change it.
class CDisplayModel : public LiveDisplay {
public:
    enum State { StateNothing = 0, StateStored = 1, StateLive = 2 };

    CDisplayModel();
    ~CDisplayModel() override;

    int DisplayState() const { return m_state; }
    bool ShowsLive() const override { return m_state == StateLive; }
    bool ShowsStored() const { return m_state == StateStored; }
    bool IsEmpty() const { return m_state == StateNothing || !m_dataset; }

    // The displayed content; nullptr when nothing is shown.
    const CDatasetData* Dataset() const { return m_dataset.get(); }
    CDatasetData* Dataset() { return m_dataset.get(); }
    // Numeric dataset type (SPEC 1, TAB 2, LIST 4, VAL 8, UTAB 16); 0 when empty.
    int DatasetType() const;

    // The display settings of what is shown: the live view keeps its own
    // across live updates; a stored dataset brings the ones saved with it.
    CDisplaySettings& Settings() { return m_state == StateStored ? m_storedSettings : m_liveSettings; }
    const CDisplaySettings& Settings() const
    {
        return m_state == StateStored ? m_storedSettings : m_liveSettings;
    }
    CDisplaySettings& LiveSettings() { return m_liveSettings; }

    LiveHistory& History() { return m_history; }
    const LiveHistory& History() const { return m_history; }
    // Counts the first two live updates after the history was cleared (0, 1, 2).
    int StartCounter() const { return m_startCounter; }

    SpectrumState& Spectrum() { return m_spectrum; }
    const SpectrumState& Spectrum() const { return m_spectrum; }

    // The level axis of the spectrum and time graphs: top (dataset unit) and
    // span in dB. A scale chosen for the display wins; while none is chosen
    // the displayed dataset's header gives it ("Y-Scale Ref", "Y-Scale
    // Range"), so every live update brings the instrument's current scale.
    double YScaleRef() const;
    double YScaleRange() const;
    void SetYScale(double reference, double range);
    // Back to the dataset's own scale.
    void ClearYScale();
    bool YScaleChosen() const { return m_yScaleChosen; }

    // The observation length the history graphs span, chosen in the view
    // options (minutes); 0 while the dataset's "Observation Time" applies.
    int ObservationChoice() const { return m_observationChoice; }
    void SetObservationChoice(int minutes) { m_observationChoice = minutes; }

    // The graphical zoom of the history graphs (axis seconds, newest at 0).
    HistoryZoom& HistoryZoomRange() { return m_historyZoom; }
    const HistoryZoom& HistoryZoomRange() const { return m_historyZoom; }

    int SelectedPage() const { return m_selectedPage; }
    void SetSelectedPage(int index) { m_selectedPage = index; }

    // Takes a new live dataset: state live, history appended, the first SPEC
    // update after a cleared history resets zoom and marker and sets the live
    // zoom to the spectrum's span, then the type's evaluation runs.
    // `msecsSinceEpoch` is the moment of the update (history time axis).
    void ApplyLiveDataset(std::unique_ptr<CDatasetData> dataset, qint64 msecsSinceEpoch);
    // Shows a stored dataset with its saved display settings, its chosen
    // zoom, band, threshold level, scale and observation length included.
    void SetStoredDataset(std::unique_ptr<CDatasetData> dataset, const CDisplaySettings& settings);
    // Shows nothing (state 0); the live history is cleared too.
    void Clear();
    // Clears the live history; the next live update counts as the first.
    void ClearHistory();
    // After a mode or parameter change: live data drops a chosen Y scale
    // (the next live dataset brings the instrument's new one in its header;
    // the state is not read here, as its refresh is still to come), clears
    // zoom and marker and sets the start counter to 1; a stored dataset
    // re-applies its own settings.
    void ReapplySettings();

    // Writes the zoom, band, threshold level, scale and observation length
    // chosen for a shown stored dataset into its display settings, so they
    // are saved with it; unchosen ones are cleared there. Nothing for live
    // data.
    void KeepStoredChoices();

    // Counts the live datasets applied since the model was made.
    quint64 LiveUpdateCount() const { return m_liveUpdates; }

    // LiveDisplay: the connection drops live data when the link closes.
    void Reset() override { Clear(); }

private:
    void RestoreStoredChoices();

    int m_state = StateNothing;
    std::unique_ptr<CDatasetData> m_dataset;
    CDisplaySettings m_liveSettings;
    CDisplaySettings m_storedSettings;
    LiveHistory m_history;
    int m_startCounter = 0;
    SpectrumState m_spectrum;
    bool m_yScaleChosen = false;
    double m_yScaleRef = 0.0;
    double m_yScaleRange = 0.0;
    quint64 m_liveUpdates = 0;
    int m_selectedPage = 0;
    int m_observationChoice = 0;
    HistoryZoom m_historyZoom;
};

} // namespace zev
