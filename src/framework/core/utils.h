#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

#include <span>
#include <vector>

class Camera;
class Node;
class RectTransform;
class RigidBody;
struct RayHit;

/// Small functions that the whole game shares. Those on files, pictures and types are in data_utils.h.
namespace Utils {

// Chance. Integer ranges exclude their upper end, float ranges include it.

int GetRandom(int max);
float GetRandom(float max);
int GetRandom(int min, int max);
float GetRandom(float min, float max);
Vector2 GetRandom(Vector2 min, Vector2 max);
/// None, and an error in the log, unless the list has `count` different texts.
std::optional<std::vector<std::string>> GetRandomDistinctElements(const std::vector<std::string>& inputList,
                                                                  int count);
/// In percent.
bool LuckDraw(int probability);
/// From 0 to 1.
bool LuckDraw(float probability);
bool LuckDraw(int numerator, int denominator);
/// The roll, from 1 to `denominator` or -1 when the outcome was certain, and whether it won.
std::pair<int, bool> LuckDraw_WithPos(int numerator, int denominator);
bool DrawACard(float moleculem, float denominator);

// Numbers

float GetMax(float a, float b);
int Gcd(int m, int n);
int SumArithmeticSeries(int num);
/// Most significant first; empty unless `number` is positive.
std::vector<int> SplitNumber(int number);
float Normalize(float val, float minVal, float maxVal);
float ProportionCalculate(float molecule, float denominator, float v);
/// "5.0", "1K", "1.5M".
std::string FormatNumber(double number);

// Time stamps: seconds since 1970 on the local clock.

DateTime ConvertLongtoDataTime(int64_t timeStamp);
int64_t GetTimestampFromDateTime(DateTime dateTime);
int64_t GetCurrentTimestamp();

// Geometry

Vector2 RotationOfVectors(float degrees);
Vector2 GetBetweenPointInPercentage(Vector2 start, Vector2 end, float percent);
Vector2 GetBetweenPointInLength(Vector2 start, Vector2 end, float distance);
bool IsPointInPolygon(Vector2 point, std::span<const Vector2> polygon);
bool CheckInView(float x, float y, float width, float height);
/// A point outside the view moves to where the line from the view's centre to it crosses the edge.
Vector2 CalculateIntersectionBetter(float x, float y, float width, float height);
/// Rectangles that only touch do not overlap.
bool RectOverlaps(const Rect& rect1, const Rect& rect2);
/// Each counts as centred on where its node shows on the screen.
bool RectOverlaps(const RectTransform* rect1, const RectTransform* rect2, const Camera* camera);
/// Each counts as centred on where its lower left corner shows on the screen.
bool RectOverlaps(const Rect& rect1, const Rect& rect2, const Camera* camera);
/// From the screen to the main camera's world.
Vector2 PointVec2ToVec3(Vector2 vec2);
Vector2 ConvertWorldToLocal(Vector2 worldPosition, const RectTransform* targetRectTransform);
/// Without `isCalRotate`, as if the target had no rotation of its own.
Vector2 ConvertLocalToWorld(Vector2 localPosition, const RectTransform* targetRectTransform,
                            bool isCalRotate);
/// Degrees between where `me` faces, its right, and the level direction to `target`.
float CheckTargetDirForMe(const Node* target, const Node* me);

// Sizes

/// The factor at which `user` covers `max`.
float MaxTiled(Vector2 user, Vector2 max);
/// The factor at which `user` fits into `max`.
float MinTiled(Vector2 user, Vector2 max);
void MaxTiled(RectTransform* rect, Vector2 user, Vector2 max);
void MinTiled(RectTransform* rect, Vector2 user, Vector2 max);
/// Shrinks `user` to fit; never grows it.
Vector2 WHSizelimit(Vector2 user, Vector2 max);

// Layers and physics

/// The lowest layer in the mask; -1 for an empty one.
int LayerMaskToLayer(LayerMask layerMask);
bool IsInLayerMask(const Node* obj, LayerMask layerMask);
/// Reads the bits of `testMask` as the number of a layer.
bool IsInLayerMask(LayerMask testMask, LayerMask layerMask);
/// The bodies that were hit, once each and in order. The next call fills the same list anew.
const std::vector<RigidBody*>& Deduplication_RaycastHit2D(const std::vector<RayHit>& array);

// Trees

/// The first `ReserveNum` stay.
void DestroyAllChildren(Node* tr, int ReserveNum = 0);
void HideAllChildren(Node* tr);
Node* CreateNewGameObject(Node* parent, std::string name);
/// `child` is a name or a path such as "arm/hand". Direct children come before deeper ones.
Node* FindChildInTransform(Node* parent, std::string_view child);
/// A goes to `BParent` and B to `AParent`; a null one stands for that node's present parent.
void SwapParent(Node* A, Node* B, Node* AParent = nullptr, Node* BParent = nullptr);

} // namespace Utils
