# Turns a battle-map text file into a C++ source defining kMapTextLines at build time: one entry
# per line of the file, a null entry last. Included, it gives mission_map_text(); run with -P, it
# writes one source (the build runs it again whenever the map file changes).
#
#   mission_map_text(<out-var> <map file> [NAME <stem>] [NAMESPACE <name>] [REPLACE <from> <to>...]
#                    [CLEAR <characters>])
#
# <out-var> receives the generated source's path; add it to a target that sees the framework's
# headers. NAME names the generated file (default: the map file's stem; give one when a file is
# turned into several tables). NAMESPACE puts the table into that namespace instead of the global
# one (test programs that hold several missions' maps). REPLACE changes every <from> in the text to
# <to> first, for a mission built twice from one map file under two names; several pairs are
# applied in their order. CLEAR makes every one of the characters an empty cell ('.') in the grid
# rows (the lines with a '|'), for a mission that plays another's maps without some of their
# letters; headers and rulers keep them.

set(MISSION_MAP_TEXT_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(mission_map_text out_var map_file)
  cmake_parse_arguments(M "" "NAME;NAMESPACE;CLEAR" "REPLACE" ${ARGN})
  get_filename_component(map_path ${map_file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT M_NAME)
    get_filename_component(M_NAME ${map_file} NAME_WE)
  endif()
  list(LENGTH M_REPLACE replace_count)
  math(EXPR replace_odd "${replace_count} % 2")
  if(replace_odd)
    message(FATAL_ERROR "mission_map_text: REPLACE takes pairs of values, <from> and <to>")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}_MapText.cpp)
  set(args -DMAP_FILE=${map_path} -DOUT_FILE=${out} -DMAP_NAMESPACE=${M_NAMESPACE})
  if(replace_count GREATER 0)
    # The pairs travel as two lists separated by "|", which no map name holds.
    set(froms "")
    set(tos "")
    math(EXPR last "${replace_count} - 1")
    foreach(k RANGE 0 ${last} 2)
      math(EXPR next "${k} + 1")
      list(GET M_REPLACE ${k} from)
      list(GET M_REPLACE ${next} to)
      string(APPEND froms "|${from}")
      string(APPEND tos "|${to}")
    endforeach()
    string(SUBSTRING "${froms}" 1 -1 froms)
    string(SUBSTRING "${tos}" 1 -1 tos)
    list(APPEND args -DMAP_REPLACE_FROM=${froms} -DMAP_REPLACE_TO=${tos})
  endif()
  if(M_CLEAR)
    list(APPEND args -DMAP_CLEAR=${M_CLEAR})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} ${args} -P ${MISSION_MAP_TEXT_SCRIPT}
    DEPENDS ${map_path} ${MISSION_MAP_TEXT_SCRIPT}
    COMMENT "Map text ${M_NAME} from ${map_file}"
    VERBATIM)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# ---- Script mode: MAP_FILE -> OUT_FILE -------------------------------------------------------

# The file is read as hex so that no character (';', '[', ']', '\', '"') means anything to CMake
# or to the C++ compiler: each byte becomes a three-digit octal escape, which never runs on into
# the next character.
file(READ "${MAP_FILE}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "map text ${MAP_FILE}: the file is empty")
endif()
# One token "hh " per byte; tokens stay aligned, so a replacement can never match across bytes.
string(REGEX REPLACE "(..)" "\\1 " tokens "${hex}")
if(DEFINED MAP_REPLACE_FROM AND NOT MAP_REPLACE_FROM STREQUAL "")
  string(REPLACE "|" ";" from_list "${MAP_REPLACE_FROM}")
  string(REPLACE "|" ";" to_list "${MAP_REPLACE_TO}")
  list(LENGTH from_list pair_count)
  math(EXPR last "${pair_count} - 1")
  foreach(k RANGE 0 ${last})
    list(GET from_list ${k} from)
    list(GET to_list ${k} to)
    string(HEX "${from}" from_hex)
    string(HEX "${to}" to_hex)
    string(REGEX REPLACE "(..)" "\\1 " from_tokens "${from_hex}")
    string(REGEX REPLACE "(..)" "\\1 " to_tokens "${to_hex}")
    string(REPLACE "${from_tokens}" "${to_tokens}" tokens "${tokens}")
  endforeach()
endif()
string(REPLACE "0d 0a " "0a " tokens "${tokens}")
# The cleared characters become '.' in the lines that hold a '|' (7c). The tokens hold only hex
# digits and blanks, so a line of them is safe as a CMake list entry; each token is matched with
# the blanks around it, twice, so that neighbouring tokens are all caught.
if(DEFINED MAP_CLEAR AND NOT MAP_CLEAR STREQUAL "")
  string(HEX "${MAP_CLEAR}" clear_hex)
  string(REGEX MATCHALL ".." clear_tokens "${clear_hex}")
  string(REPLACE "0a " ";" lines "${tokens}")
  set(cleared "")
  foreach(line IN LISTS lines)
    string(FIND " ${line}" " 7c " bar)
    if(NOT bar EQUAL -1)
      set(line " ${line}")
      foreach(token IN LISTS clear_tokens)
        string(REPLACE " ${token} " " 2e " line "${line}")
        string(REPLACE " ${token} " " 2e " line "${line}")
      endforeach()
      string(SUBSTRING "${line}" 1 -1 line)
    endif()
    string(APPEND cleared "${line}0a ")
  endforeach()
  # The last entry of the list is what followed the last line end: one line end too many.
  string(REGEX REPLACE "0a $" "" tokens "${cleared}")
endif()
# A line end closes one entry and opens the next; the file's own last line end closes the last.
string(REGEX REPLACE "0a $" "" tokens "${tokens}")
string(REPLACE "0a " "\",\n  \"" tokens "${tokens}")

# Every printable byte becomes its octal escape. A token is always its two digits and a blank, and
# an escape contains no blank, so each replacement matches whole tokens only.
set(hex_digits 0 1 2 3 4 5 6 7 8 9 a b c d e f)
foreach(value RANGE 32 126)
  math(EXPR high "${value} / 16")
  math(EXPR low "${value} % 16")
  list(GET hex_digits ${high} h)
  list(GET hex_digits ${low} l)
  math(EXPR d0 "${value} / 64")
  math(EXPR d1 "(${value} / 8) % 8")
  math(EXPR d2 "${value} % 8")
  string(REPLACE "${h}${l} " "\\${d0}${d1}${d2}" tokens "${tokens}")
endforeach()

# Whatever token is left is a byte no map may hold (a control character, a lone carriage return,
# anything outside ASCII).
# The first blank after a hex digit ends the first such token: the blanks of the line breaks
# follow no digit.
string(REGEX MATCH "[0-9a-f][0-9a-f] " bad "${tokens}")
if(bad)
  string(FIND "${tokens}" "${bad}" bad_at)
  string(SUBSTRING "${tokens}" 0 ${bad_at} before)
  string(REGEX MATCHALL "\n" line_ends "${before}")
  list(LENGTH line_ends line_number)
  math(EXPR line_number "${line_number} + 1")
  string(STRIP "${bad}" bad)
  message(FATAL_ERROR
    "map text ${MAP_FILE}, line ${line_number}: byte 0x${bad} is not printable ASCII")
endif()
set(body "  \"${tokens}\",\n")

if(MAP_NAMESPACE)
  set(open_ns "namespace ${MAP_NAMESPACE} {\n")
  set(close_ns "}  // namespace ${MAP_NAMESPACE}\n")
else()
  set(open_ns "")
  set(close_ns "")
endif()
file(WRITE "${OUT_FILE}"
  "// Generated by cmake/MapText.cmake from ${MAP_FILE}: edit the map file, not this source.\n"
  "#include \"Interface/MissionData.h\"\n\n"
  "${open_ns}"
  "extern const char* const kMapTextLines[] = {\n"
  "${body}"
  "  nullptr,\n"
  "};\n"
  "${close_ns}")
