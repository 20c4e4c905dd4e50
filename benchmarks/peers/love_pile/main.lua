-- The pile of benchmarks/battle_benchmark.cpp in love.physics: circles in three lanes walk into a wall.
-- Arguments: the seconds to time, then the crowds. Prints one line a crowd: its size and the CPU
-- milliseconds of one simulated second.

local LANES, ROWS = 3, 8

local function newPile(count)
    love.physics.setMeter(1)
    local world = love.physics.newWorld(0, -9.81, false)
    local function add(kind, x, y, shape, lane)
        local body = love.physics.newBody(world, x, y, kind)
        body:setFixedRotation(true)
        local fixture = love.physics.newFixture(body, shape, 1)
        local bits = 2 ^ lane
        fixture:setFilterData(bits, bits, 0)
        return body
    end
    for lane = 0, LANES - 1 do
        add("static", 200, -1, love.physics.newRectangleShape(600, 2), lane)
        add("static", 0, 100, love.physics.newRectangleShape(2, 200), lane)
    end
    local walkers = {}
    local circle = love.physics.newCircleShape(0.5)
    for i = 0, count - 1 do
        local row = math.floor(i / LANES) % ROWS
        local column = math.floor(i / LANES / ROWS)
        walkers[#walkers + 1] = add("dynamic", 3 + 1.2 * column + 0.3 * (row % 2), 1 + 1.6 * row, circle, i % LANES)
    end
    return world, walkers
end

local function runSecond(world, walkers)
    for _ = 1, 50 do
        for _, walker in ipairs(walkers) do
            local _, vy = walker:getLinearVelocity()
            walker:setLinearVelocity(-1.8, vy)
        end
        world:update(0.02, 8, 3)
    end
end

function love.load(arguments)
    local seconds = tonumber(arguments[1])
    for i = 2, #arguments do
        local count = tonumber(arguments[i])
        local world, walkers = newPile(count)
        for _ = 1, 10 do
            runSecond(world, walkers)
        end
        local start = os.clock()
        for _ = 1, seconds do
            runSecond(world, walkers)
        end
        print(count, 1000 * (os.clock() - start) / seconds)
        io.stdout:flush()
        world:destroy()
    end
    love.event.quit()
end
