#pragma once
#include <functional>
#include <string>
#include <vector>

#include "menus/IButtonInList.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/ui/Selectable.h"

// The menu's list: one row made from the row template under `_content` per record, in order. A row
// fills itself through its IButtonInList<T>; a click action is bound after each fill.
class ListOfButtons : public qx::Component {
public:
    qx::Ref<qx::Transform> _content;
    std::string rowTemplate;
    // Gap between rows; the rows stand in a column from the content's top, which grows to hold them.
    float spacing = 4;
    std::vector<qx::Ref<qx::GameObject>> btnGoList;

    template <class T>
    void CreateList(const std::vector<T>& list_f) {
        ClearList();
        if (!_content) return;
        for (const T& info : list_f) {
            qx::GameObject* row = gameObject()->engine()->Instantiate(rowTemplate, _content.get());
            if (!row) continue;
            btnGoList.emplace_back(row);
            if (auto* filler = row->GetComponent<IButtonInList<T>>()) filler->SetInfo(info);
        }
        Layout();
    }

    // Each row's record is read now; a second call binds the action a second time.
    template <class T>
    void AddOnClick(std::function<void(const T&)> onClick) {
        for (const auto& row : btnGoList) {
            if (!row) continue;
            auto* filler = row->GetComponent<IButtonInList<T>>();
            auto* button = row->GetComponent<qx::Button>();
            if (!filler || !button) continue;
            button->onClick.AddListener([onClick, info = filler->GetInfo()] { onClick(info); });
        }
    }

    // Every child of the content goes, whoever made it.
    void ClearList();
    const std::vector<qx::Ref<qx::GameObject>>& GetList() const { return btnGoList; }
    void Show();
    void Hide();

private:
    void Layout();
};
