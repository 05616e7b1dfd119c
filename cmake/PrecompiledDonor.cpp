// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation unit of the targets that make the precompiled headers
// (cmake/Precompiled.cmake); the headers come in through the compiler's
// -include option.
