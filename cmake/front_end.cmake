# The jobs every front end does, each in a file pair of the same name in qt/,
# win32/ and web/, so that a job is found under one name in all three.
set(RESONAUT_FRONT_END_JOBS
    accessibility circuit_picture drawing_painter error_report face focus_ring form key_hint language link
    note_popup regional_settings result_announcement spin_edit timing_popup value_field web_address)

# resonaut_front_end_sources(OUT JOB...): the header and source of every
# shared job and of the front end's own JOBs.
function(resonaut_front_end_sources out)
    set(files "")
    foreach(job IN LISTS RESONAUT_FRONT_END_JOBS ARGN)
        list(APPEND files ${job}.h ${job}.cpp)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
