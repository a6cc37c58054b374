#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs them one after the other:
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is the time of each target (default 300); the targets are
# "tokeniser" (one line through comment stripping and the tokeniser), "model"
# (a model text through the set-up pass and the solve), "constants" (a
# "Constants.txt" or a distributable's constants block through its reader) and
# "import" (a data file read by $IMPORT into a list of variables), "units"
# (a "UNITS.TXT" or a distributable's unit list into the units table, or two
# unit texts converted), "latex" (one line through every LaTeX rewriting
# pass), "latex_report" (an Equations text through the report's Equations
# section), "latex_options" (the LaTeX report's options file "ZOL_TEX.ini"),
# "settings_files" (the defaults, preferences and ".DVI" files),
# "window_geometry" (the window placement file "ZOL.ini"), "library_manager"
# ("LibraryManager.txt" and a general library's name list), "table_text" (the
# cell lines of a table's export text read into a table), "janaf_dlp" (the
# JANAF data file searched for a species), "mix_file" (a mixture file through
# its reader), "idg_file" (a user ideal-gas file through its reader) and
# "macro" (a macro file run with two arguments and a line budget),
# "mhe_file" (a user Martin-Hou file through its reader),
# "lookup_file" (a text lookup file, counted or ".CSV", read over a loaded one),
# "lookup_open" (a text lookup file and its format file loaded into a Lookup
# table), "table_block" (a ".LKT" file), "export_file" (an ".XPT" file), "macro_parsers" (VAR, DEFVARINFO, UNITS and STOPCRIT text, and the items of the plot-management commands and PROPPLOT on two plots, and of NEWCONTOURPLOT on a Lookup table), "automation_request" (an automation server request line), "table_cell" (a macro table cell line or table reference),
# "rich_text" (a document's Equations text stream) and "document_sections" (a
# model document's sections read in order under a version picked by byte 1)
# and "document_reader" (a whole model file opened, byte 1 picking its form:
# a document, a text file, a library or a compressed archive) and
# "plot_records" (one plot record through its byte codec, byte 1 picking the
# record and its form), "plot_item_stream" (the Plot window's clipboard
# stream of objects pasted into a plot and copied out again),
# "diagram_clipboard" (the Diagram window's three clipboard streams read,
# written and read again) and
# "picture_player" (a picture's bytes, an enhanced
# metafile, drawn through the picture player), "help_viewer" (a library's
# help text and context file through the help viewer), "formatted_layout"
# (an equation compiled and laid out as formatted), "textbook" (a ".TXB"
# textbook file through its reader), "plot_template" (an ".EPT" plot
# template applied to a plot of two curves and written back),
# "var_info_file" (a ".VAR" variable-information file read into a model) and
# "thermo_substance_names" (the species names of a NASA.DAT file),
# "mdi_file" (a ".MDI" file of the distributable program setup),
# "distributable_trailer" (the blocks, record and marker behind a
# distributable program's code, read at start and for its models),
# "avi_frame_size" (an audio-visual file's header read for its frame size),
# "glyph_picture" (a button's JPEG or bitmap picture file)
# and "macro_link" (a link button's macro text cut into arguments);
# default all of them.
# ZOL_FUZZ_WORKERS (default 1) runs that many processes a target; they go on
# past crashes, time-outs and memory exhaustion and keep each failing input in
# build-fuzz/TARGET/findings/.  The log is build-fuzz/TARGET/log.txt; files
# that models write (PRINT) land in build-fuzz/TARGET/files/.
#
# Afterwards the inputs that reached new code are merged into the corpus the
# normal test suite replays (tests/fixtures/tokeniser_corpus,
# tests/fixtures/model_fuzz_corpus, tests/fixtures/constants_fuzz_corpus,
# tests/fixtures/import_fuzz_corpus, tests/fixtures/units_fuzz_corpus,
# tests/fixtures/latex_fuzz_corpus, tests/fixtures/latex_report_fuzz_corpus,
# tests/fixtures/latex_options_fuzz_corpus,
# tests/fixtures/settings_files_fuzz_corpus,
# tests/fixtures/window_geometry_fuzz_corpus,
# tests/fixtures/library_manager_fuzz_corpus,
# tests/fixtures/table_text_fuzz_corpus, tests/fixtures/table_paste_fuzz_corpus,
# tests/fixtures/janaf_dlp_fuzz_corpus,
# tests/fixtures/mix_file_fuzz_corpus, tests/fixtures/idg_file_fuzz_corpus,
# tests/fixtures/macro_fuzz_corpus, tests/fixtures/mhe_file_fuzz_corpus,
# tests/fixtures/lookup_file_fuzz_corpus, tests/fixtures/lookup_open_fuzz_corpus,
# tests/fixtures/table_block_fuzz_corpus, tests/fixtures/par_file_fuzz_corpus,
# tests/fixtures/export_file_fuzz_corpus,
# tests/fixtures/rich_text_fuzz_corpus,
# tests/fixtures/document_sections_fuzz_corpus,
# tests/fixtures/plot_records_fuzz_corpus,
# tests/fixtures/plot_item_stream_fuzz_corpus,
# tests/fixtures/diagram_clipboard_fuzz_corpus,
# tests/fixtures/picture_player_fuzz_corpus,
# tests/fixtures/avi_frame_size_fuzz_corpus,
# tests/fixtures/glyph_picture_fuzz_corpus,
# tests/fixtures/macro_link_fuzz_corpus,
# tests/fixtures/help_viewer_fuzz_corpus).
# The model target also starts from the
# examples, the model corpus, the model fixtures and tests/fuzz/known_faults;
# the constants target from the shipped data/Constants.txt, the units target
# from the shipped data/UNITS.TXT and a few unit texts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(tokeniser model constants import units latex latex_report latex_options settings_files window_geometry library_manager janaf_dlp mix_file table_text table_paste idg_file macro mhe_file lookup_file lookup_open table_block par_file export_file macro_parsers automation_request table_cell rich_text document_sections document_reader plot_records plot_item_stream diagram_clipboard picture_player help_viewer formatted_layout textbook plot_template var_info_file thermo_substance_names library_catalog mdi_file distributable_trailer avi_frame_size glyph_picture macro_link)
workers=${ZOL_FUZZ_WORKERS:-1}
root=$PWD

# The inputs of open faults of a target, when it has any (git keeps no empty
# folders).
seed_known_faults() {
  local folder=tests/fuzz/known_faults/$1
  if [ -d "$folder" ]; then find "$folder" -type f -exec cp {} "$2" \; ; fi
}

tools/setup.sh --fuzz

# A lookup file of a few KB needs far less than this: a header that makes the
# reader allocate or loop beyond its bytes is a finding, not a slow run.  The
# dictionary holds the counts that reach the size checks.
lookup_limits=(-timeout=5 -rss_limit_mb=512 -malloc_limit_mb=64 -dict="$root/tests/fuzz/lookup.dict")

for target in "${targets[@]}"; do
  work=$root/build-fuzz/$target
  mkdir -p "$work/corpus" "$work/findings" "$work/seeds" "$work/models"
  binary=$root/build-fuzz/${target}_fuzz
  case "$target" in
    tokeniser)
      corpus=tests/fixtures/tokeniser_corpus
      seed_known_faults tokeniser "$work/seeds/"
      options=(-max_len=1024 -timeout=10) ;;
    model)
      corpus=tests/fixtures/model_fuzz_corpus
      cp examples/*.txt tests/models/*.txt tests/fixtures/models/*.txt "$work/seeds/"
      seed_known_faults model "$work/seeds/"
      # A run has its own budget of 3 s a road; the time-out catches loops
      # that never look at it.
      options=(-max_len=4096 -timeout=30 -rss_limit_mb=2048 -dict="$root/tests/fuzz/model.dict") ;;
    constants)
      corpus=tests/fixtures/constants_fuzz_corpus
      # The first byte picks the conditions (0: "Constants.txt" in SI units).
      { printf '\0'; cat data/Constants.txt; } > "$work/seeds/shipped"
      options=(-max_len=4096 -timeout=10) ;;
    import)
      corpus=tests/fixtures/import_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    units)
      corpus=tests/fixtures/units_fuzz_corpus
      # The first byte picks the conditions (0: "UNITS.TXT"; 4: two unit texts).
      { printf '\0'; cat data/UNITS.TXT; } > "$work/seeds/shipped"
      printf '\4(ft/s)^2\nm^(1/2)-kJ/(kg-K)' > "$work/seeds/texts"
      printf '\14oz\nin.H2O*s-1' > "$work/seeds/backward"
      options=(-max_len=4096 -timeout=10) ;;
    settings_files)
      corpus=tests/fixtures/settings_files_fuzz_corpus
      # The first byte picks the file (0: the defaults block; 1: preferences;
      # "D": a ".DVI" file).
      options=(-max_len=8192 -timeout=10) ;;
    janaf_dlp)
      corpus=tests/fixtures/janaf_dlp_fuzz_corpus
      # The first byte picks the temperature; the rest is the file.
      if [ -f build/data/USERLIB/JANAF.DLP ]; then
        { printf '\24'; cat build/data/USERLIB/JANAF.DLP; } > "$work/seeds/built"
      fi
      options=(-max_len=131072 -timeout=10) ;;
    mix_file)
      corpus=tests/fixtures/mix_file_fuzz_corpus
      printf 'R410A\r\n\r\n2\r\nR32.FLD\r\nR125.FLD\r\n0.697614\r\n0.302386\r\n' > "$work/seeds/text"
      options=(-max_len=2048 -timeout=10) ;;
    table_text)
      corpus=tests/fixtures/table_text_fuzz_corpus
      # The first byte picks the table (bit 1 Lookup, bits 3 to 5 the rows).
      options=(-max_len=2048 -timeout=10) ;;
    table_paste)
      corpus=tests/fixtures/table_paste_fuzz_corpus
      # The first byte: bit 0 the decimal comma, bit 1 thousands separators,
      # bit 2 the sum row, bits 3 and 4 the start row, bit 5 column 2, bit 6
      # a paste special.
      options=(-max_len=4096 -timeout=10) ;;
    lookup_file)
      corpus=tests/fixtures/lookup_file_fuzz_corpus
      # The first byte: bit 0 a ".CSV" file, bit 1 the decimal comma.
      options=(-max_len=4096 "${lookup_limits[@]}") ;;
    lookup_open)
      corpus=tests/fixtures/lookup_open_fuzz_corpus
      # The first byte: bit 0 ".CSV", bit 1 the decimal comma, bit 2 a format
      # file before the first NUL byte.
      options=(-max_len=4096 "${lookup_limits[@]}") ;;
    table_block)
      corpus=tests/fixtures/table_block_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    par_file)
      corpus=tests/fixtures/par_file_fuzz_corpus
      # The first byte: bit 0 answers No to the other-model question.
      options=(-max_len=4096 -timeout=10) ;;
    export_file)
      corpus=tests/fixtures/export_file_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    mdi_file)
      corpus=tests/fixtures/mdi_file_fuzz_corpus
      options=(-max_len=90000 -timeout=10) ;;
    distributable_trailer)
      corpus=tests/fixtures/distributable_trailer_fuzz_corpus
      options=(-max_len=100000 -timeout=10) ;;
    idg_file)
      corpus=tests/fixtures/idg_file_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    macro)
      corpus=tests/fixtures/macro_fuzz_corpus
      cp tests/models/*.emf "$work/seeds/"
      options=(-max_len=2048 -timeout=10) ;;
    help_viewer)
      corpus=tests/fixtures/help_viewer_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    formatted_layout)
      corpus=tests/fixtures/formatted_layout_corpus
      options=(-max_len=1024 -timeout=10) ;;
    textbook)
      corpus=tests/fixtures/textbook_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    macro_parsers)
      corpus=tests/fixtures/macro_parsers_fuzz_corpus
      options=(-max_len=512 -timeout=10) ;;
    automation_request)
      corpus=tests/fixtures/automation_request_fuzz_corpus
      options=(-max_len=512 -timeout=10) ;;
    table_cell)
      corpus=tests/fixtures/table_cell_fuzz_corpus
      options=(-max_len=512 -timeout=10) ;;
    rich_text)
      corpus=tests/fixtures/rich_text_fuzz_corpus
      options=(-max_len=4096 -timeout=10 -dict="$root/tests/fuzz/rich_text.dict") ;;
    document_sections)
      corpus=tests/fixtures/document_sections_fuzz_corpus
      # The first byte picks the version, complex mode and a decimal comma.
      options=(-max_len=8192 -timeout=10) ;;
    document_reader)
      corpus=tests/fixtures/document_reader_fuzz_corpus
      # The first byte picks a ".ZOZ" archive ("Z"), a ".LIB" library ("L"),
      # a ".ZOL" document (other even bytes) or a text file (odd).  A huge
      # allocation or a long run counts as a finding: a hostile header must
      # be refused with time and memory in proportion to its bytes.
      options=(-max_len=16384 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256) ;;
    plot_records)
      corpus=tests/fixtures/plot_records_fuzz_corpus
      options=(-max_len=4200 -timeout=10) ;;
    plot_item_stream)
      corpus=tests/fixtures/plot_item_stream_fuzz_corpus
      options=(-max_len=16384 -timeout=10) ;;
    diagram_clipboard)
      corpus=tests/fixtures/diagram_clipboard_fuzz_corpus
      options=(-max_len=16384 -timeout=10) ;;
    avi_frame_size)
      corpus=tests/fixtures/avi_frame_size_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    glyph_picture)
      corpus=tests/fixtures/glyph_picture_fuzz_corpus
      # A picture within the pixel limit decodes in well under a second and
      # under 100 MB.
      options=(-max_len=16384 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256) ;;
    macro_link)
      corpus=tests/fixtures/macro_link_fuzz_corpus
      options=(-max_len=1024 -timeout=10) ;;
    plot_template)
      corpus=tests/fixtures/plot_template_fuzz_corpus
      options=(-max_len=8192 -timeout=10) ;;
    picture_player)
      corpus=tests/fixtures/picture_player_fuzz_corpus
      seed_known_faults picture_player "$work/seeds/"
      # A picture of a few KB that makes the library allocate or draw for long
      # is a finding.
      options=(-max_len=8192 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256) ;;
    mhe_file)
      corpus=tests/fixtures/mhe_file_fuzz_corpus
      options=(-max_len=4096 -timeout=10) ;;
    window_geometry)
      corpus=tests/fixtures/window_geometry_fuzz_corpus
      options=(-max_len=256 -timeout=10) ;;
    library_manager)
      corpus=tests/fixtures/library_manager_fuzz_corpus
      options=(-max_len=16384 -timeout=10) ;;
    var_info_file)
      corpus=tests/fixtures/var_info_file_fuzz_corpus
      options=(-max_len=8192 -timeout=10) ;;
    thermo_substance_names)
      corpus=tests/fixtures/thermo_substance_names_fuzz_corpus
      options=(-max_len=16384 -timeout=10) ;;
    library_catalog)
      # The first byte picks the reader (0: ".TOC", 1: ".LKT" titles, 2:
      # the solid-liquid property list).
      corpus=tests/fixtures/library_catalog_fuzz_corpus
      options=(-max_len=16384 -timeout=10) ;;
    latex)
      corpus=tests/fixtures/latex_fuzz_corpus
      binary=$root/build-fuzz/latex_passes_fuzz
      options=(-max_len=1024 -timeout=10 -dict="$root/tests/fuzz/latex.dict") ;;
    latex_report)
      corpus=tests/fixtures/latex_report_fuzz_corpus
      options=(-max_len=4096 -timeout=10 -dict="$root/tests/fuzz/latex.dict") ;;
    latex_options)
      corpus=tests/fixtures/latex_options_fuzz_corpus
      options=(-max_len=1024 -timeout=10) ;;
    *)
      echo "unknown fuzz target: $target (tokeniser, model, constants, import, units, latex, latex_report, latex_options, settings_files, window_geometry, library_manager, janaf_dlp, mix_file, table_text, idg_file, macro, mhe_file, lookup_file, lookup_open, table_block, export_file, macro_parsers, automation_request, table_cell, rich_text, document_sections, document_reader, plot_records, plot_item_stream, diagram_clipboard, picture_player, help_viewer, formatted_layout, textbook, plot_template, var_info_file, thermo_substance_names, library_catalog, mdi_file or distributable_trailer)" >&2
      exit 2 ;;
  esac
  echo "Fuzzing $target for $seconds s with $workers worker(s)"
  export ZOL_FUZZ_MODEL_DIR=$work/models
  mkdir -p "$work/files"
  cd "$work/files"
  # Leaks are the sanitizer suite's business (./test.sh --asan); here they
  # would drown the other findings.
  "$binary" "${options[@]}" -max_total_time="$seconds" -detect_leaks=0 \
    -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$root/$corpus" "$work/seeds" \
    2>&1 | tee "$work/log.txt" | grep -E '^#[0-9]+: cov|^INFO: exiting|^==[0-9]+== ?ERROR|^SUMMARY' || true
  # Keep the corpus small: only inputs that reach new edges join it.
  "$binary" "${options[@]}" -detect_leaks=0 -merge=1 -use_counters=0 \
    "$root/$corpus" "$work/corpus" > "$work/merge.txt" 2>&1
  cd "$root"
  rm -rf "$work/models"
  echo "$target: $(ls "$work/findings" | wc -l) finding(s) in $work/findings"
done
