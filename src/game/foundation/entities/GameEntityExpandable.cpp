/*
 * Builds a wall from two end caps and a row of copied centre pieces, then changes its look as
 * health falls. FillCenter lays out the pieces, moves the right cap and fits the collider, and
 * SetSprites then picks sprites by damage. Hits and destruction call SetSprites again, which may
 * break off the centre. OnRemoved clears the remaining pieces, so that the next InternalInit
 * starts with an empty row.
 */
#include "game/foundation/entities/GameEntityExpandable.h"

#include "engine/base/Log.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/loading/AtlasReference.h"
#include "game/player/health/HealthComponent.h"
#include "presentation/ramps/ProgressionColorRamp.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(GameEntityExpandable, GameEntityDestructible);

namespace {

float WidthOf(const TavixSprite& sprite) {
    // A mirrored sprite has a negative x scale, and its width must still be positive for the
    // layout sums.
    return sprite.Size().x * std::abs(sprite.GetTransform()->LocalScale().x);
}

void MoveToX(Transform& transform, float x) {
    transform.SetLocalPosition(Vectors::WithX(transform.LocalPosition(), x));
}

// Maps damage from 0 to 1 onto the list, rounding down, so the last state shows only at full
// damage. With three states, damage 0.4 gives index 0, 0.5 and 0.99 give 1, and 1.0 gives 2. The
// list must not be empty, as size() - 1 would wrap round.
const std::string& StateAt(const std::vector<std::string>& states, float damage) {
    return states[static_cast<size_t>(damage * static_cast<float>(states.size() - 1))];
}

}  // namespace

void GameEntityExpandable::Describe(Fields<GameEntityExpandable>& fields) {
    using Self = GameEntityExpandable;
    fields.Optional("m_Orientation", &Self::m_Orientation);
    // The caps and the filler are required because FillCenter uses them unchecked. Overlays and
    // state lists may be absent, and are tested before use.
    fields.Required("m_LeftOrBotEndCap", &Self::m_LeftOrBotEndCap);
    fields.Optional("m_OverlayLeftOrBotEndCap", &Self::m_OverlayLeftOrBotEndCap);
    fields.Optional("m_LeftOrBotEndCapStates", &Self::m_LeftOrBotEndCapStates);
    fields.Required("m_RightOrTopEndCap", &Self::m_RightOrTopEndCap);
    fields.Optional("m_OverlayRightOrBTopEndCap", &Self::m_OverlayRightOrBTopEndCap);
    fields.Optional("m_RightOrTopEndCapStates", &Self::m_RightOrTopEndCapStates);
    fields.Required("m_CenterFillerPiece", &Self::m_CenterFillerPiece);
    fields.Optional("m_CenterFillerPieceStates", &Self::m_CenterFillerPieceStates);
    fields.Optional("m_OnDestroyedParticles", &Self::m_OnDestroyedParticles).NamesResource();
    fields.Optional("m_Width", &Self::m_Width);
    fields.Optional("m_IncludeExtentsInCollider", &Self::m_IncludeExtentsInCollider);
}

void GameEntityExpandable::InternalInit() {
    if (m_Collider) m_Collider->SetEnabled(true);
    // The row has to exist before SetSprites below, which dresses each piece in it.
    FillCenter();
    if (m_ProgressionRamp) m_ProgressionRamp->ResetProgressionRamp();
    GameEntityDestructible::InternalInit();
    SetSprites();
    ShowOverlays(true);
}

void GameEntityExpandable::FillCenter() {
    if (m_Orientation == eOrientation::Vertical) {
        return Log::Error("Sorry you need to implement the vertical version of this yourself...");
    }
    Data->ReadInto(EXPANDABLE_WIDTH_KEY, m_Width);
    // The right edge of the left cap, where the first piece begins. Take a left cap at 0 with
    // width 2, and three pieces of width 1: start is 1, and the pieces are centred at 1.5, 2.5 and
    // 3.5.
    const float start = m_LeftOrBotEndCap->GetTransform()->LocalPosition().x + WidthOf(*m_LeftOrBotEndCap) / 2.0f;
    const float pieceWidth = WidthOf(*m_CenterFillerPiece);
    for (int i = 0; i < m_Width; ++i) {
        const Ref<TavixSprite> piece = Instantiate(m_CenterFillerPiece, GetTransform());
        // Each copy takes its textures itself, and gives them back when its own AtlasReference is
        // destroyed.
        if (const auto atlases = piece->GetComponent<AtlasReference>()) atlases->LoadTextureReferences();
        piece->GetTransform()->SetLocalPosition({start + pieceWidth * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f});
        piece->GetGameObject()->SetActive(true);
        m_CenterPieces.push_back(piece);
    }

    const float centerWidth = pieceWidth * static_cast<float>(m_Width);
    const float capWidth = WidthOf(*m_RightOrTopEndCap);
    // In the same example a right cap of width 2 is centred at 1 + 3 + 1 = 5. At width 0 the two
    // caps touch.
    MoveToX(*m_RightOrTopEndCap->GetTransform(), start + centerWidth + capWidth / 2.0f);

    const float middle = start + centerWidth / 2.0f;
    if (const Ref<BoxCollider2D> box = m_Collider.As<BoxCollider2D>()) {
        // With the caps included the example's box is 3 + 4 = 7 wide about 2.5, from -1 to 6,
        // which is the whole wall. Otherwise it is 5 wide, from 0 to 5, and ends halfway into each
        // cap.
        box->SetSize({centerWidth + capWidth * (m_IncludeExtentsInCollider ? 2.0f : 1.0f), box->Size().y});
        box->SetOffset({middle, box->Offset().y});
    }
    if (m_HealthBarAnchor) MoveToX(*m_HealthBarAnchor, middle);
}

void GameEntityExpandable::SetSprites() {
    const float damage = Mathf::Clamp01(1.0f - m_HealthComponent->Ratio());
    if (!m_LeftOrBotEndCapStates.empty()) m_LeftOrBotEndCap->SwitchSprite(StateAt(m_LeftOrBotEndCapStates, damage));
    if (!m_RightOrTopEndCapStates.empty()) m_RightOrTopEndCap->SwitchSprite(StateAt(m_RightOrTopEndCapStates, damage));
    if (m_CenterFillerPieceStates.empty()) return;

    const std::string& look = StateAt(m_CenterFillerPieceStates, damage);
    for (const Ref<TavixSprite>& piece : m_CenterPieces) {
        if (look.empty()) {
            // Particles play at each piece's place, so this has to come before the pieces are
            // destroyed below. Once the row is empty a further call plays nothing, even if both
            // OnHit and OnDestroyEntity get here.
            PlayPooledParticles(m_OnDestroyedParticles, piece->GetTransform()->Position());
        } else if (piece->CurrentSprite() != look) {
            piece->SwitchSprite(look);
        }
    }
    if (look.empty()) DestroyCenterPieces();
}

// At once, since the wall may be placed again within the frame. Their textures go back as they are destroyed.
void GameEntityExpandable::DestroyCenterPieces() {
    // The member is emptied before the first piece is destroyed, so nothing that runs meanwhile
    // can find a dying piece in it.
    for (const Ref<TavixSprite>& piece : std::exchange(m_CenterPieces, {})) {
        if (piece) DestroyImmediate(piece->GetGameObject());
    }
}

void GameEntityExpandable::ShowOverlays(bool isShown) {
    for (const Ref<TavixSprite>& overlay : {m_OverlayLeftOrBotEndCap, m_OverlayRightOrBTopEndCap}) {
        if (overlay) overlay->GetGameObject()->SetActive(isShown);
    }
}

void GameEntityExpandable::OnHit(float amount) {
    GameEntityDestructible::OnHit(amount);
    SetSprites();
}

void GameEntityExpandable::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityDestructible::OnDestroyEntity(velocity, contactPoint);
    ShowOverlays(false);
    SetSprites();
}

void GameEntityExpandable::OnRemoved() {
    // The flash sprites are dropped while the pieces still exist.
    ForgetFlashSprites();
    DestroyCenterPieces();
    GameEntityDestructible::OnRemoved();
}
