/*
 * Keeps the material slots and decides when a shared material becomes the renderer's own copy. The
 * const getters read the slots as they stand, while material() and materials() pass them through
 * MakeOwn first.
 */
#include "engine/rendering/Renderer.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return m_Slots.empty() ? none : m_Slots.front().material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Slots.empty()) m_Slots.emplace_back();
    m_Slots.front() = {std::move(material), false};
}

// Copies at most once: a slot already marked own returns early, so earlier edits to the copy are
// kept. A null slot is marked own and stays null.
void Renderer::MakeOwn(Slot& slot) {
    if (slot.own) return;
    slot.material = slot.material ? std::make_shared<Material>(*slot.material) : nullptr;
    slot.own = true;
}

Material& Renderer::material() {
    if (m_Slots.empty()) m_Slots.emplace_back();
    Slot& slot = m_Slots.front();
    MakeOwn(slot);
    // Reached with null for a new slot and for a null one that materials() has already marked own.
    if (!slot.material) slot.material = std::make_shared<Material>();
    return *slot.material;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> list;
    list.reserve(m_Slots.size());
    for (const Slot& slot : m_Slots) list.push_back(slot.material);
    return list;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Slots.clear();
    for (std::shared_ptr<Material>& material : materials) m_Slots.push_back({std::move(material), false});
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (Slot& slot : m_Slots) MakeOwn(slot);
    return sharedMaterials();
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Marked own from the start, so a later material() edits the given object itself, not a copy.
    m_Slots.clear();
    for (std::shared_ptr<Material>& material : materials) m_Slots.push_back({std::move(material), true});
}

const Material* Renderer::SlotMaterial(int index) const {
    return index >= 0 && index < materialCount() ? m_Slots[static_cast<size_t>(index)].material.get() : nullptr;
}

}  // namespace Engine
