#pragma once

/// Lets the C library hand every large block back to the system as soon as it is freed.
///
/// Left to itself, glibc raises its threshold for mapping a block apart to the largest block freed so far, so
/// after the first decoded picture every later one of up to that size is taken from the heap, and the heap
/// keeps what they leave behind: 3 to 4 MiB of the peak, for as long as the game runs.
void ReturnLargeBlocksAtOnce();
