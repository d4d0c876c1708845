#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A chain of cubic segments in its object's space, sampled into a polyline that is walked by length.
class BezierPath : public Engine::Component {
public:
    using PointList = std::vector<Engine::Vector3>;
    using Segment = std::array<Engine::Vector3, 4>;

    enum class Space { World, Local };

    enum class eCurveType { SMOOTH, BROKEN };
    friend ENGINE_ENUM(eCurveType, SMOOTH, BROKEN);

    /// How the polyline is sampled: evenly in each segment's parameter, in equal pieces, or at a fixed distance.
    enum class eCurveDefinition { LEGACY, SEGMENT, DISTANCE };
    friend ENGINE_ENUM(eCurveDefinition, LEGACY, SEGMENT, DISTANCE);

    static constexpr int MIN_POINT_COUNT = 4;
    static constexpr int SEGMENT_COUNT = 50;
    static constexpr int BEZIER_INCREMENT = 3;
    static constexpr float RATIO_INCREMENT = 0.01f;
    static constexpr float EXTEND_OFFSET = 1.0f;
    static constexpr float DEFAULT_DISTANCE = 1.0f;
    static constexpr int LENGTH_CALCULATION_SEGMENTS = 100;
    /// The field that says whether the segment-based settings apply.
    static constexpr std::string_view CONDITIONAL_SOURCE_FIELD = "m_IsSegmentBased";

    static void Describe(Engine::Fields<BezierPath>& fields);
    static void SplitBezier(const Segment& curve, float t, Segment& curve0, Segment& curve1);

    /// Anchor, handle, handle, anchor, handle... Follow a change with OnPathUpdated and PreCalculatePoints.
    const PointList& Points() const { return m_Points; }
    void SetPoints(PointList points) { m_Points = std::move(points); }
    const PointList& PathPoints() const { return m_PathPoints; }
    PointList PathWorldPoints() const;
    float Length() const { return m_Length; }
    bool IsPreCalculated() const { return !m_PathPoints.empty(); }

    virtual void PreCalculatePoints();
    virtual void UpdateLength();
    virtual void OnPathUpdated() { UpdateLength(); }

    // These three walk the polyline; until there is one, the path is its object's origin.
    virtual Engine::Vector3 GetPointOnPath(float ratio, Space space) const;
    /// The ratio of the place nearest to the point.
    virtual float GetNearestPoint(Engine::Vector3 point, float ratioIncrement, Space space) const;
    /// The world length up to `ratio`, when `ratioIncrement` is RATIO_INCREMENT.
    virtual float GetPointDistance(float ratio, float ratioIncrement) const;

    /// Becomes one arc, from (start, end) and the apex's height or from (start, apex, end).
    void GenerateFourPointBezier(const PointList& nodes, float apexHeight, Space space);
    /// Adds an anchor at the nearest place, keeping the shape.
    void Add(Engine::Vector3 point);
    /// Appends a segment.
    void Extend();
    /// Divides the last segment with an anchor at that ratio of the path.
    void Extend(float distance);
    /// Removes the last segment, unless it is the only one.
    void Reduce();

    void OnBezierFinishedUpdatedInEditor() { m_OnBezierUpdated.Raise(); }

    Engine::Event<> m_OnBezierUpdated;
    eCurveType m_CurveType = eCurveType::SMOOTH;
    eCurveDefinition m_CurveDefinition = eCurveDefinition::LEGACY;
    int m_SegmentCount = SEGMENT_COUNT;
    float m_PointDistance = DEFAULT_DISTANCE;
    float m_ExtendOffset = EXTEND_OFFSET;

protected:
    void Awake() override;
    void OnValidate() override;

    virtual void CreateDefaultControlPoints();
    virtual PointList GeneratePointsForPerDistance(const PointList& points) const;
    float GetSegmentLength(int startIndex, int endIndex) const;

    PointList m_Points;
    PointList m_PathPoints;
    float m_Length = 0.0f;
    int m_Precision = LENGTH_CALCULATION_SEGMENTS;  // dense samples to a segment

private:
    using SampleConsumer = std::function<void(Engine::Vector3 point, int firstControlIndex, float t)>;

    void Sample(const SampleConsumer& consume);
    void SampleByParameter(const SampleConsumer& consume) const;
    void SampleByDistance(const SampleConsumer& consume) const;
    Engine::Vector3 LocalPointAt(float ratio) const;
    int LastIndex() const { return static_cast<int>(m_Points.size()) - 1; }

    bool m_IsSegmentBased = false;  // LEGACY or SEGMENT: the segment count applies
};
