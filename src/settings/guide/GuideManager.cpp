/*
 * Moves guides from waiting to tracked to finished and records that progress. StartGuideTrack
 * sorts the unfinished rows into the two lists and starts the tracked guides; FinishGuide and
 * ReCheckUnTrackGuide then promote waiting rows whose required guide is finished. A StartTrack
 * that returns false means the guide is skipped, which is saved as finished and so can release
 * further rows. Since starting a guide may re-enter these methods, list entries are added or
 * erased before the start.
 */
#include "settings/guide/GuideManager.h"

#include <algorithm>

#include "framework/files/DataRecord.h"
#include "framework/tables/TDGuideStep.h"
#include "settings/guide/Guide.h"
#include "settings/guide/GuideStep.h"

namespace VadevFramework {

void GuideManager::StartGuideTrack() {
    for (const TDGuideTable::RowPtr& row : TDGuideTable::dataList()) {
        if (IsGuideFinish(row->id())) continue;
        if (row->requireGuideId() <= 0 || IsGuideFinish(row->requireGuideId()))
            m_TrackingGuide.push_back(std::make_shared<Guide>(row->id()));
        else
            m_UnTrackGuide.push_back(row);
    }
    bool removed = false;
    // The lists are complete before the first start, so a guide that ends during its start finds
    // its dependents waiting. Walking from the back keeps the remaining indexes valid when the
    // current entry is erased; the bounds check covers starts that remove several entries.
    for (size_t i = m_TrackingGuide.size(); i-- > 0;) {
        if (i >= m_TrackingGuide.size()) continue;
        std::shared_ptr<Guide> guide = m_TrackingGuide[i];
        if (guide->StartTrack()) continue;
        SaveFinishGuideID(guide->guideID());
        RemoveTracking(guide);
        removed = true;
    }
    // A skipped guide does not pass through FinishGuide, so the rows that require it are looked
    // for here.
    if (removed) ReCheckUnTrackGuide();
}

void GuideManager::ReStartGuideTrack() {
    // StartGuideTrack appends to both lists; without clearing them, unfinished guides would be
    // listed twice.
    m_TrackingGuide.clear();
    m_UnTrackGuide.clear();
    StartGuideTrack();
}

void GuideManager::FinishAll() {
    for (size_t i = m_TrackingGuide.size(); i-- > 0;) {
        if (i >= m_TrackingGuide.size()) continue;
        std::shared_ptr<Guide> guide = m_TrackingGuide[i];
        guide->ForceClear();
    }
    m_TrackingGuide.clear();
    m_UnTrackGuide.clear();
}

// Saves the highest key step reached, which is where the guide resumes. With rows 1 to 5 in id
// order, key frames 2 and 4 and nothing saved, finishing step 3 passes over row 4 and saves 2;
// finishing step 4 saves 4.
void GuideManager::FinishStep(const GuideStep& step) {
    std::shared_ptr<Guide> guide = step.guide();
    if (!guide) return;
    IDataRecord& record = DataRecord::Instance();
    const std::string key = GetLastKeyStepKey(guide->guideID());
    const int saved = record.GetInt(key, 0);
    // Steps of a guide are tracked together and can finish out of order, so the saved id must not
    // move back.
    if (saved >= step.stepID()) return;
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(step.stepID());
    if (!row) return;
    if (row->keyFrame()) {
        record.SetInt(key, step.stepID());
    } else {
        std::vector<TDGuideStepTable::RowPtr> rows = TDGuideStepTable::GetDataAsGuideID(guide->guideID());
        bool found = false;
        for (size_t i = rows.size(); i-- > 0 && !found;) {
            if (!rows[i]->keyFrame()) continue;
            if (saved >= rows[i]->id()) return;
            if (step.stepID() >= rows[i]->id()) {
                record.SetInt(key, rows[i]->id());
                found = true;
            }
        }
        if (!found) return;
    }
    record.Save();
}

void GuideManager::FinishGuide(const std::shared_ptr<Guide>& guide) {
    // The argument may refer to the list entry that RemoveTracking erases, so this copy keeps the
    // guide alive to the end of the method.
    std::shared_ptr<Guide> keep = guide;
    RemoveTracking(keep);
    SaveFinishGuideID(keep->guideID());
    bool skipped = false;
    for (size_t i = m_UnTrackGuide.size(); i-- > 0;) {
        if (i >= m_UnTrackGuide.size()) continue;
        TDGuideTable::RowPtr row = m_UnTrackGuide[i];
        if (row->requireGuideId() != keep->guideID()) continue;
        auto next = std::make_shared<Guide>(row->id());
        // Erased before the start, so a nested call cannot find the row and start the same guide
        // twice.
        m_UnTrackGuide.erase(m_UnTrackGuide.begin() + static_cast<std::ptrdiff_t>(i));
        // In the list before its start: a guide that ends inside it leaves the list.
        m_TrackingGuide.push_back(next);
        if (!next->StartTrack()) {
            SaveFinishGuideID(next->guideID());
            RemoveTracking(next);
            skipped = true;
        }
    }
    if (skipped) ReCheckUnTrackGuide();
}

void GuideManager::ReCheckUnTrackGuide() {
    bool skipped = true;
    // Another pass is needed after a skip, because rows are visited from the back. If guide 3
    // requires 2 and guide 2 is skipped, 3 was already passed over and starts in the next pass.
    // Each promotion erases a row, so the loop ends.
    while (skipped && !m_UnTrackGuide.empty()) {
        skipped = false;
        for (size_t i = m_UnTrackGuide.size(); i-- > 0;) {
            if (i >= m_UnTrackGuide.size()) continue;
            TDGuideTable::RowPtr row = m_UnTrackGuide[i];
            if (row->requireGuideId() <= 0 || !IsGuideFinish(row->requireGuideId())) continue;
            auto next = std::make_shared<Guide>(row->id());
            m_UnTrackGuide.erase(m_UnTrackGuide.begin() + static_cast<std::ptrdiff_t>(i));
            m_TrackingGuide.push_back(next);
            if (!next->StartTrack()) {
                SaveFinishGuideID(next->guideID());
                RemoveTracking(next);
                skipped = true;
            }
        }
    }
}

void GuideManager::SaveFinishGuideID(int guideID) {
    IDataRecord& record = DataRecord::Instance();
    record.SetBool(GetGuideKey(guideID), true);
    record.Save();
}

bool GuideManager::IsGuideFinish(int guideID) { return DataRecord::Instance().GetBool(GetGuideKey(guideID), false); }

int GuideManager::GetGuideLastStep(int guideID) {
    const int saved = DataRecord::Instance().GetInt(GetLastKeyStepKey(guideID), 0);
    if (saved > 0) return saved;
    TDGuideStepTable::RowPtr first = TDGuideStepTable::GetGuideFirstStep(guideID);
    // One below the first step, so that this step still counts as unfinished: a first id of 101
    // gives 100. A guide without step rows gives -1.
    return first ? first->id() - 1 : -1;
}

void GuideManager::AddTrackingGuide(const std::shared_ptr<Guide>& guide) {
    if (guide) m_TrackingGuide.push_back(guide);
}

void GuideManager::RemoveTracking(const std::shared_ptr<Guide>& guide) {
    auto found = std::find(m_TrackingGuide.begin(), m_TrackingGuide.end(), guide);
    // A guide that already left the list is simply not found, so removing it twice does no harm.
    if (found != m_TrackingGuide.end()) m_TrackingGuide.erase(found);
}

}  // namespace VadevFramework
